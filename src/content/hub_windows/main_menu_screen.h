/*
 * Declares the builder of the main menu, which returns its canvas view.
 */
#pragma once

#include "hub/main_menu/main_menu_canvas_view.h"

namespace Content {

Meta::MainMenu::MainMenuCanvasView& MainMenuScreen(SceneObject& root);

}
