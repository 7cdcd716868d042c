/*
 * Declares the builder of the mode selection window, returning its canvas view.
 */
#pragma once

#include "hub/start_game/start_game_views.h"

namespace Content {

Meta::StartGame::StartGameCanvasView& StartGameWindow(SceneObject& root);

}
