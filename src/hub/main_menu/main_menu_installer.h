/*
 * Holds the main menu's view template and declares the binding of its classes.
 */
#pragma once

#include "hub/main_menu/main_menu_canvas_view.h"
#include "platform/core/container.h"

namespace Meta::MainMenu::inline Installers {

struct MainMenuInstaller {
  Template<MainMenuCanvasView> Window;

  void Install(Container& container) const;
};

}
