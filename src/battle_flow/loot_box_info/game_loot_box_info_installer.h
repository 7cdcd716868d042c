/*
 * Holds the template of the loot-box window and registers the window's objects in a container.
 */
#pragma once

#include "battle_flow/loot_box_info/loot_box_info_game_canvas_view.h"
#include "platform/core/container.h"
#include "platform/scene/component.h"

namespace Game::LootBoxInfo::inline Installers {

struct GameLootBoxInfoInstaller {
  Template<LootBoxInfoGameCanvasView> Window;

  void Install(Container& container) const;
};

}
