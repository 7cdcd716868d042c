/*
 * Holds the template of the toggle's window and declares the step that registers it with its
 * controllers.
 */
#pragma once

#include "battle/toggle_buttons/toggle_buttons.h"
#include "platform/core/container.h"

namespace Game::ToggleButtons::inline Installers {

struct ToggleButtonsInstaller {
  Template<ToggleButtonsCanvasView> Window;

  void Install(Container& container) const;
};

}
