#pragma once

#include <memory>

#include "battle_flow/stage_reward/stage_reward_enums.h"
#include "battle_flow/stage_reward/stage_reward_view.h"
#include "platform/core/interface.h"
#include "platform/scene/scene_object.h"

namespace Game::StageReward::inline Interfaces {

/// One reward object, kept for the whole scene and shown again on every stage that has it.
struct IStageRewardController : Interface {
  virtual EStageRewardType StageRewardType() const = 0;
  virtual Views::StageRewardView& StageRewardView() const = 0;
  /// Whether it stands on the stage and has not been taken yet.
  virtual bool CanBeTaken() const = 0;
  /// Lets the object fly away, then runs the action.
  virtual void DoAction(Action action) = 0;
};

struct IStageRewardStorage : Interface {
  /// Ignored when the kind is already stored.
  virtual void AddStageReward(EStageRewardType type, std::unique_ptr<IStageRewardController> stageReward) = 0;
  virtual void RemoveStageReward(EStageRewardType type) = 0;
  virtual IStageRewardController* GetStageRewardView(EStageRewardType type) const = 0;
  virtual IStageRewardController* GetControllerBySceneObject(const SceneObject& object) const = 0;
};

struct IStageRewardSpawnController : Interface {
  /// Shows the reward object of this kind in place of a stage's enemies.
  virtual void CreateRewardStage(EStageRewardType stageRewardType) = 0;
};

struct IStageRewardFactory : Interface {
  /// Makes the kind's object and stores it.
  virtual IStageRewardController& CreateStageReward(EStageRewardType type) = 0;
};

struct IStageRewardRaycastController : Interface {
  /// The reward object under the pointer, or null.
  virtual IStageRewardController* Raycast() const = 0;
};

}
