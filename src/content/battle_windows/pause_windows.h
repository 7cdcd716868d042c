/*
 * Declares the builders for the battle's pause button, pause popup and settings popup, each
 * returning the view it adds to the root.
 */
#pragma once

#include "battle_flow/pause/pause_views.h"
#include "battle_flow/settings/game_settings_canvas_view.h"
#include "platform/scene/scene_object.h"

namespace Content {

Game::Pause::PauseButtonCanvasView& PauseButtonWindow(SceneObject& root);
Game::Pause::PauseCanvasView& PauseWindow(SceneObject& root);
Game::GameSettings::GameSettingsCanvasView& BattleSettingsWindow(SceneObject& root);

}
