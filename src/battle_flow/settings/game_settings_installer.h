/*
 * Declares the installer that carries the settings window's template and binds the window with its
 * controller.
 */
#pragma once

#include "battle_flow/settings/game_settings_canvas_view.h"
#include "platform/core/container.h"
#include "platform/scene/component.h"

namespace Game::GameSettings::inline Installers {

struct GameSettingsInstaller {
  Template<GameSettingsCanvasView> Window;

  void Install(Container& container) const;
};

}
