#pragma once

#include "battle_flow/hero_info/hero_info_character_view.h"
#include "battle_flow/hero_info/hero_info_views.h"
#include "platform/scene/scene_object.h"

namespace Content {

Game::HeroInfo::HeroInfoButtonCanvasView& HeroButtonWindow(SceneObject& root);
Game::HeroInfo::HeroInfoBackgroundCanvasView& HeroBackdropWindow(SceneObject& root);
Game::HeroInfo::HeroInfoCharacterView& HeroWindowStage(SceneObject& root);

/// The hero among his equipment, over a panel with his parameters and skills.
Game::HeroInfo::HeroInfoCanvasView& HeroWindow(SceneObject& root);

}
