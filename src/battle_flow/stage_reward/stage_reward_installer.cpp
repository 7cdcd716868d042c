/*
 * Binds what a reward stage needs: the object templates, the window with the heal button, and the
 * classes that make, show, store, find and take the reward objects.
 */
#include "battle_flow/stage_reward/stage_reward_installer.h"

#include "battle_flow/stage_reward/stage_reward_select_controller.h"
#include "battle_flow/stage_reward/stage_reward_storage.h"

namespace Game::StageReward::inline Installers {

void StageRewardInstaller::Install(Container& container) const {
  // The factory takes its templates from these settings.
  container.BindValue(Objects);
  BindFromTemplate(container, Buttons);
  container.Bind<StageRewardButtonsDisplayController>();
  container.Bind<StageRewardFactory>();
  container.Bind<StageRewardSpawnController>();
  container.Bind<StageRewardStorage>();
  container.Bind<StageRewardRaycastController>();
  container.Bind<StageRewardSelectController>();
}

}
