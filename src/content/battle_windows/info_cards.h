#pragma once

#include "battle_flow/hero_info/hero_info_views.h"
#include "battle_flow/loot_box_info/loot_box_info_game_canvas_view.h"

namespace Content {

/// The card of an item that was tapped in the hero window or in the result.
Game::HeroInfo::ItemInfoCanvasView& BattleItemCard(SceneObject& root);

/// The contents of a loot box that was tapped in the result.
Game::LootBoxInfo::LootBoxInfoGameCanvasView& BattleLootBoxCard(SceneObject& root);

}
