/*
 * Registers the loot-box window with its controller, cell factory and cell storage, which the
 * first two share through their interfaces.
 */
#include "battle_flow/loot_box_info/game_loot_box_info_installer.h"

#include "battle_flow/loot_box_info/game_loot_box_info_controller.h"
#include "platform/scene/scene.h"

namespace Game::LootBoxInfo::inline Installers {

void GameLootBoxInfoInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  container.Bind<GameLootBoxInfoController>();
  container.Bind<GameLootBoxItemsFactory>();
  container.Bind<GameLootBoxViewsStorage>();
}

}
