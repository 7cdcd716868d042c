#pragma once

#include "battle/attack/attack.h"
#include "battle_flow/portal/portal.h"
#include "battle_flow/result/result.h"
#include "battle_flow/task/task.h"
#include "frame/data_providers/character_data.h"
#include "progression/reward/reward.h"
#include "progression/task/task.h"
#include "skills/skills.h"

namespace Game::Task::inline Controllers {

/// Turns one event of the battle into progress of one kind of daily task. The task store ignores amounts of 0 and kinds
/// that the period lacks, so a handler only has to say what an event is worth.
class TaskHandler {
 protected:
  template <class Worth, class... Arguments>
  TaskHandler(Common::Task::ITaskStorage& tasks, Common::Task::ETaskType type, Event<Arguments...>& event, Worth worth)
      : _subscription(event.Subscribe(
            [&tasks, type, worth](Arguments... arguments) { tasks.UpdateTask(type, worth(arguments...)); })) {}

 private:
  Subscription _subscription;
};

/// Counts every enemy that dies, bosses and heroes included.
class TaskKillEnemyHandler final : public ITaskKillEnemyHandler, TaskHandler {
 public:
  TaskKillEnemyHandler(Common::Task::ITaskStorage& tasks, Attack::ITakeDamageController& damage);
};

/// Counts the bosses among the enemies that die.
class TaskKillBossHandler final : public ITaskKillBossHandler, TaskHandler {
 public:
  TaskKillBossHandler(Common::Task::ITaskStorage& tasks, Attack::ITakeDamageController& damage,
                      const Common::DataProviders::ICharacterRoleDataProvider& roles);
};

/// A won chapter counts as its result opens, before the claim.
class TaskCompleteStageHandler final : public ITaskCompleteStageHandler, TaskHandler {
 public:
  TaskCompleteStageHandler(Common::Task::ITaskStorage& tasks, Result::IResultController& result);
};

/// A won duel counts as its result opens, before the claim.
class TaskCompleteHeroFightStage final : public ITaskCompleteHeroFightStage, TaskHandler {
 public:
  TaskCompleteHeroFightStage(Common::Task::ITaskStorage& tasks, Result::IResultController& result);
};

/// An adventure counts when its exit is chosen.
class TaskAdventureWaveHandler final : public ITaskAdventureWaveHandler, TaskHandler {
 public:
  TaskAdventureWaveHandler(Common::Task::ITaskStorage& tasks, Portal::IPortalSelectController& portals);
};

/// Counts the skills that the hero commits to.
class TaskUseSkillHandler final : public ITaskUseSkillHandler, TaskHandler {
 public:
  TaskUseSkillHandler(Common::Task::ITaskStorage& tasks, Skills::ISkillExecutor& skills);
};

/// Sums the costs of the hero's skills.
class TaskSpendResourceHandler final : public ITaskSpendResourceHandler, TaskHandler {
 public:
  TaskSpendResourceHandler(Common::Task::ITaskStorage& tasks, Skills::ISkillExecutor& skills,
                           const Common::Skill::ISkillModelController& models);
};

/// Counts the hero's basic attacks, hit or miss.
class TaskAttackHandler final : public ITaskAttackHandler, TaskHandler {
 public:
  TaskAttackHandler(Common::Task::ITaskStorage& tasks, Attack::IAttackController& attacks);
};

/// Sums the whole points of damage that the hero deals.
class TaskDoDamageHandler final : public ITaskDoDamageHandler, TaskHandler {
 public:
  TaskDoDamageHandler(Common::Task::ITaskStorage& tasks, Attack::ITakeDamageController& damage);
};

/// Counts the soft currency that the result's claim grants.
class TaskCollectSoftHandler final : public ITaskCollectSoftHandler, TaskHandler {
 public:
  TaskCollectSoftHandler(Common::Task::ITaskStorage& tasks, Common::Reward::IRewardController& rewards);
};

/// Counts the experience that the result's claim grants.
class TaskCollectExpHandler final : public ITaskCollectExpHandler, TaskHandler {
 public:
  TaskCollectExpHandler(Common::Task::ITaskStorage& tasks, Common::Reward::IRewardController& rewards);
};

}
