/*
 * Holds the game choice window's template and binds the feature into a container.
 */
#pragma once

#include "hub/start_game/start_game_views.h"
#include "platform/core/container.h"

namespace Meta::StartGame::inline Installers {

struct StartGameInstaller {
  Template<StartGameCanvasView> Window;

  void Install(Container& container) const;
};

}
