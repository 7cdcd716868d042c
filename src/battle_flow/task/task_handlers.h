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

class TaskKillEnemyHandler final : public ITaskKillEnemyHandler, TaskHandler {
 public:
  TaskKillEnemyHandler(Common::Task::ITaskStorage& tasks, Attack::ITakeDamageController& damage);
};

class TaskKillBossHandler final : public ITaskKillBossHandler, TaskHandler {
 public:
  TaskKillBossHandler(Common::Task::ITaskStorage& tasks, Attack::ITakeDamageController& damage,
                      const Common::DataProviders::ICharacterRoleDataProvider& roles);
};

class TaskCompleteStageHandler final : public ITaskCompleteStageHandler, TaskHandler {
 public:
  TaskCompleteStageHandler(Common::Task::ITaskStorage& tasks, Result::IResultController& result);
};

class TaskCompleteHeroFightStage final : public ITaskCompleteHeroFightStage, TaskHandler {
 public:
  TaskCompleteHeroFightStage(Common::Task::ITaskStorage& tasks, Result::IResultController& result);
};

/// An adventure counts when its exit is chosen.
class TaskAdventureWaveHandler final : public ITaskAdventureWaveHandler, TaskHandler {
 public:
  TaskAdventureWaveHandler(Common::Task::ITaskStorage& tasks, Portal::IPortalSelectController& portals);
};

class TaskUseSkillHandler final : public ITaskUseSkillHandler, TaskHandler {
 public:
  TaskUseSkillHandler(Common::Task::ITaskStorage& tasks, Skills::ISkillExecutor& skills);
};

class TaskSpendResourceHandler final : public ITaskSpendResourceHandler, TaskHandler {
 public:
  TaskSpendResourceHandler(Common::Task::ITaskStorage& tasks, Skills::ISkillExecutor& skills,
                           const Common::Skill::ISkillModelController& models);
};

class TaskAttackHandler final : public ITaskAttackHandler, TaskHandler {
 public:
  TaskAttackHandler(Common::Task::ITaskStorage& tasks, Attack::IAttackController& attacks);
};

class TaskDoDamageHandler final : public ITaskDoDamageHandler, TaskHandler {
 public:
  TaskDoDamageHandler(Common::Task::ITaskStorage& tasks, Attack::ITakeDamageController& damage);
};

class TaskCollectSoftHandler final : public ITaskCollectSoftHandler, TaskHandler {
 public:
  TaskCollectSoftHandler(Common::Task::ITaskStorage& tasks, Common::Reward::IRewardController& rewards);
};

class TaskCollectExpHandler final : public ITaskCollectExpHandler, TaskHandler {
 public:
  TaskCollectExpHandler(Common::Task::ITaskStorage& tasks, Common::Reward::IRewardController& rewards);
};

}
