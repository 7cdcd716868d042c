/*
 * Binds the level-up announcer, the reward store it reads, and the start-up step that fills that
 * store.
 */
#include "frame/level/level_update_installer.h"

#include "frame/level/level_reward_storage.h"
#include "frame/level/level_storage_initialize.h"
#include "frame/level/level_update_handler.h"

namespace Common::Level::inline Installers {

void LevelUpdateInstaller::Install(Container& container) const {
  container.Bind<LevelUpdateHandler>();
  container.Bind<LevelRewardStorage>();
  container.Bind<LevelStorageInitialize>();
}

}
