/*
 * Binds what a result window needs, for each of three game types. The shared template binds the
 * common parts, and the installers differ in the pair of window and reward controllers they pass
 * to it. Classic and the duel also bind their delays.
 */
#include "battle_flow/result/result_installers.h"

#include "battle_flow/result/awards_collector_controller.h"
#include "battle_flow/result/result_controllers.h"
#include "battle_flow/result/result_handler.h"
#include "battle_flow/result/result_reward_controllers.h"

namespace Game::Result::inline Installers {
namespace {

template <class WindowController, class RewardController>
void InstallResult(Container& container, const Template<ResultCanvasView>& window) {
  BindFromTemplate(container, window);
  container.Bind<ResultHandler>();
  container.Bind<AwardsCollectorController>();
  container.Bind<ResultRewardServices>();
  // Keep this ahead of WindowController: the reward controller has to subscribe to the claim
  // button first, so that rewards are granted before the window's Claim starts the exit.
  container.Bind<RewardController>();
  container.Bind<ExpBarAnimator>();
  container.Bind<HubReturn>();
  container.Bind<ResultWindowServices>();
  container.Bind<WindowController>();
}

}

void ResultInstaller::Install(Container& container) const {
  container.BindValue(Delays);
  InstallResult<ResultController, ResultRewardController>(container, Window);
}

void HeroResultInstaller::Install(Container& container) const {
  container.BindValue(Delays);
  InstallResult<HeroResultController, HeroResultRewardController>(container, Window);
}

void AdventureResultInstaller::Install(Container& container) const {
  InstallResult<AdventureResultController, AdventureResultRewardController>(container, Window);
}

}
