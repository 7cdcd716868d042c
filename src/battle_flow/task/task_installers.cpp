/*
 * Fills a battle's container with the handlers that turn its events into daily task progress. The
 * three installers share one template, which binds the same eight handlers each time; the
 * installer's template argument adds the ninth, which decides whether a won chapter, a won duel or
 * an adventure's chosen exit completes it.
 */
#include "battle_flow/task/task_installers.h"

#include "battle_flow/task/task_handlers.h"

namespace Game::Task::inline Installers {
namespace {

/// The game types differ only in what counts as completing one.
template <class CompletionHandler>
void InstallTaskHandlers(Container& container) {
  container.Bind<TaskAttackHandler>();
  container.Bind<CompletionHandler>();
  container.Bind<TaskDoDamageHandler>();
  container.Bind<TaskKillBossHandler>();
  container.Bind<TaskKillEnemyHandler>();
  container.Bind<TaskSpendResourceHandler>();
  container.Bind<TaskUseSkillHandler>();
  container.Bind<TaskCollectExpHandler>();
  container.Bind<TaskCollectSoftHandler>();
}

}

void TaskHandlersInstaller::Install(Container& container) const {
  InstallTaskHandlers<TaskCompleteStageHandler>(container);
}

void HeroFightTaskHandlerInstaller::Install(Container& container) const {
  InstallTaskHandlers<TaskCompleteHeroFightStage>(container);
}

void AdventureTaskHandlerInstaller::Install(Container& container) const {
  InstallTaskHandlers<TaskAdventureWaveHandler>(container);
}

}
