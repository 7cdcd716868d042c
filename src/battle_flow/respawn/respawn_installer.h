/*
 * Carries the game type and the window template of the revive offer, and binds its classes into a
 * container.
 */
#pragma once

#include "battle_flow/respawn/respawn_canvas_view.h"
#include "frame/game_mode/game_mode_enums.h"
#include "platform/core/container.h"
#include "platform/scene/component.h"

namespace Game::Respawn::inline Installers {

struct RespawnInstaller {
  Common::GameMode::EGameType GameType;
  Template<RespawnCanvasView> Window;

  void Install(Container& container) const;
};

}
