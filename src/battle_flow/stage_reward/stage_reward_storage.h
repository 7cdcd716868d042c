/*
 * Arranges the reward objects around one storage, which owns their controllers while the other
 * classes hold references to it. The factory adds to it, the spawn controller shows what it holds,
 * and the raycast controller searches it. Pointers handed out belong to the storage and are valid
 * only while their entry exists.
 */
#pragma once

#include <memory>

#include "battle/characters/character_spawn_views.h"
#include "battle_flow/stage_reward/stage_reward.h"
#include "frame/routine_manager/routine_manager_controller.h"
#include "platform/scene/scene.h"

namespace Game::StageReward::inline Controllers {

/// Owns the reward objects of the scene, one of each kind.
class StageRewardStorage final : public IStageRewardStorage {
 public:
  // Takes ownership in either case, so a caller must not use its own raw pointer to the controller
  // afterwards.
  void AddStageReward(EStageRewardType type, std::unique_ptr<IStageRewardController> stageReward) override;
  // Destroys the controller, which leaves pointers handed out earlier for this kind dangling.
  void RemoveStageReward(EStageRewardType type) override { _stageRewards.Remove(type); }
  // Returns the controller and not the view, or null when the kind is not stored.
  IStageRewardController* GetStageRewardView(EStageRewardType type) const override;
  // Null when the object carries none of the stored views.
  IStageRewardController* GetControllerBySceneObject(const SceneObject& object) const override;

 private:
  // Each controller lives behind its own pointer, so its address does not change when other
  // entries are added or removed.
  OrderedMap<EStageRewardType, std::unique_ptr<IStageRewardController>> _stageRewards;
};

/// Stands a reward object where a single enemy would stand.
class StageRewardFactory final : public IStageRewardFactory {
 public:
  StageRewardFactory(const StageRewardSettings& settings, const Characters::CharacterSpawnView& spawnView,
                     IStageRewardStorage& storage, Common::RoutineManager::RoutineManagerController& routines,
                     const Time& time)
      : _settings(settings), _spawnView(spawnView), _storage(storage), _routines(routines), _time(time) {}

  // Makes a new scene object at every call, so callers should first check that the kind is not
  // stored yet.
  IStageRewardController& CreateStageReward(EStageRewardType type) override;

 private:
  const StageRewardSettings& _settings;
  const Characters::CharacterSpawnView& _spawnView;
  IStageRewardStorage& _storage;
  Common::RoutineManager::RoutineManagerController& _routines;
  const Time& _time;
};

/// Shows a stage's reward object, making it on first use.
class StageRewardSpawnController final : public IStageRewardSpawnController {
 public:
  StageRewardSpawnController(const IStageRewardStorage& storage, IStageRewardFactory& factory)
      : _storage(storage), _factory(factory) {}

  // Calls the factory only while the kind is missing from the storage.
  void CreateRewardStage(EStageRewardType stageRewardType) override;

 private:
  // Const, since new entries come in through the factory.
  const IStageRewardStorage& _storage;
  IStageRewardFactory& _factory;
};

/// Finds the reward object that was tapped.
class StageRewardRaycastController final : public IStageRewardRaycastController {
 public:
  StageRewardRaycastController(const IStageRewardStorage& storage, Scene& scene) : _storage(storage), _scene(scene) {}

  // Null both when the ray hits nothing and when it hits an object that is no reward.
  IStageRewardController* Raycast() const override;

 private:
  const IStageRewardStorage& _storage;
  Scene& _scene;
};

}
