/*
 * Builds the saved data for a new period: one reward table drawn at random together with the end
 * time, and up to three task kinds with zero progress and a target each. Targets come from the
 * configuration, except that the damage task's is multiplied by the selected hero's damage.
 */
#include "progression/task/task_period_factory.h"

#include "platform/core/numbers.h"
#include "progression/list_shuffle/list_shuffle_controller.h"

namespace Common::Task::inline Controllers {
namespace {

constexpr std::size_t TasksPerPeriod = 3;

}

TaskPeriodFactory::TaskPeriodFactory(DataProviders::ITaskDataProvider& configured, ITaskEndTimeController& endTime,
                                     Character::ICharacterDataStorage& roster,
                                     Character::ICharacterParamsModelController& params, Random& random)
    : _configured(configured), _endTime(endTime), _roster(roster), _params(params), _random(random) {}

TaskRewardStoreData TaskPeriodFactory::DrawReward() {
  const std::vector<Reward::RewardTable>& tables = _configured.TaskRewardData().TasksRewards;
  return {.TaskRewards = tables.empty() ? Reward::RewardTable() : _random.Pick(tables),
          .TargetTime = _endTime.CalculateEndTime()};
}

TaskStoreData TaskPeriodFactory::DrawTasks() {
  std::vector<ETaskType> kinds = _configured.AvailableTasks();
  ListShuffle::ListShuffleController::Shuffle(kinds, _random);
  // Because the list is already shuffled, cutting it makes a random choice; with three kinds or
  // fewer all are kept.
  if (kinds.size() > TasksPerPeriod) kinds.resize(TasksPerPeriod);

  TaskStoreData tasks;
  for (const ETaskType type : kinds) {
    tasks.CurrentTasks[type] = 0;
    tasks.TargetTasks[type] = Target(type);
  }
  return tasks;
}

int TaskPeriodFactory::Target(ETaskType type) const {
  const DataProviders::TaskData* task = _configured.GetTaskData(type);
  if (!task) return 0;
  if (type != ETaskType::DoDamage) return task->CompleteTarget;

  // Counted in the hero's blows, so that the task grows with the hero.
  const auto hero = _params.CharacterParams(_roster.SelectedCharacter());
  const int damage = hero ? TruncateToInt(hero->ValueOr(Character::ECharacterParams::Damage)) : 0;
  // The product is formed in 64 bits so that it cannot overflow before it is narrowed: 50 blows at
  // 12.7 damage give 50 * 12 = 600.
  return Saturate(std::int64_t{task->CompleteTarget} * damage);
}

}
