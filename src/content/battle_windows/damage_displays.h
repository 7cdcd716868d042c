/*
 * Declares the builders for the battle's health bars, damage texts and low-health tint. Each takes
 * the scene object to build on and returns the finished view.
 */
#pragma once

#include "battle/damage_screen/damage_screen.h"
#include "battle/damage_text/damage_text_view.h"
#include "battle/health_bar/health_bar_views.h"

namespace Content {

Game::Systems::HealthBar::HealthBarCanvasView& HealthBarLayer(SceneObject& root);
Game::Systems::HealthBar::HealthBarView& EnemyHealthBar(SceneObject& root);
Game::DamageText::DamageTextView& DamageTextLayer(SceneObject& root);
Game::DamageScreen::DamageScreenView& LowHealthTint(SceneObject& root);

}
