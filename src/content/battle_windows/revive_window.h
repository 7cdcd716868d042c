/*
 * Declares the builder of the battle's revival popup.
 */
#pragma once

#include "battle_flow/respawn/respawn_canvas_view.h"
#include "platform/scene/scene_object.h"

namespace Content {

Game::Respawn::RespawnCanvasView& ReviveWindow(SceneObject& root);

}
