/*
 * Declares the builder of the battle's result popup.
 */
#pragma once

#include "battle_flow/result/result_canvas_view.h"

namespace Content {

Game::Result::ResultCanvasView& ResultWindow(SceneObject& root);

}
