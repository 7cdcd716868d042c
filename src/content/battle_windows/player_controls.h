/*
 * Declares the builders for the player's attack area, bars and speed toggle, and the table that
 * gives resource types their colours.
 */
#pragma once

#include "battle/player/player_views.h"
#include "battle/toggle_buttons/toggle_buttons.h"

namespace Content {

Game::Player::PlayerAttackCanvasView& AttackButtonWindow(SceneObject& root);
Game::Player::PlayerHealthBarCanvasView& PlayerBarsWindow(SceneObject& root);
Game::Player::CharacterClassResources ResourceColors();
Game::ToggleButtons::ToggleButtonsCanvasView& SpeedToggleWindow(SceneObject& root);

}
