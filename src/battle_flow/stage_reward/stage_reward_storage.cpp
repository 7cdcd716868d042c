/*
 * Makes, keeps and finds the reward objects of a scene. To show a kind, the storage is asked first
 * and the factory makes the object only if it is absent, so later stages reuse it. A tap leads
 * from the object under the pointer to the controller that owns its view's entry in the storage.
 */
#include "battle_flow/stage_reward/stage_reward_storage.h"

#include <utility>

#include "battle/raycast_system/pointer_ray.h"
#include "battle_flow/stage_reward/stage_reward_controller.h"

namespace Game::StageReward::inline Controllers {

void StageRewardStorage::AddStageReward(EStageRewardType type, std::unique_ptr<IStageRewardController> stageReward) {
  // If the kind is already there, the pointer is not moved from, and the new controller is
  // destroyed with the parameter.
  if (!_stageRewards.Contains(type)) _stageRewards[type] = std::move(stageReward);
}

IStageRewardController* StageRewardStorage::GetStageRewardView(EStageRewardType type) const {
  return _stageRewards.Contains(type) ? _stageRewards.At(type).get() : nullptr;
}

IStageRewardController* StageRewardStorage::GetControllerBySceneObject(const SceneObject& object) const {
  for (const auto& [type, reward] : _stageRewards) {
    // Compared by address, so the hit must be the view's own object and not a child of it.
    if (&reward->StageRewardView().Object() == &object) return reward.get();
  }
  return nullptr;
}

IStageRewardController& StageRewardFactory::CreateStageReward(EStageRewardType type) {
  StageRewardView& view = _spawnView.SpawnPoints(1).at(0)->Instantiate(_settings.GetStageRewardView(type));
  _storage.AddStageReward(type, std::make_unique<StageRewardController>(type, view, _routines, _time));
  // Read back from the storage, because ownership of the new controller was handed over in the
  // line before.
  return *_storage.GetStageRewardView(type);
}

void StageRewardSpawnController::CreateRewardStage(EStageRewardType stageRewardType) {
  const IStageRewardController* reward = _storage.GetStageRewardView(stageRewardType);
  if (!reward) reward = &_factory.CreateStageReward(stageRewardType);
  // A reused object was hidden at the end of its last flight, so it must be made active again.
  reward->StageRewardView().Object().SetActive(true);
}

IStageRewardController* StageRewardRaycastController::Raycast() const {
  const SceneObject* hit = Systems::RaycastSystem::ObjectUnderPointer(_scene);
  return hit ? _storage.GetControllerBySceneObject(*hit) : nullptr;
}

}
