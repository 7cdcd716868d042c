#pragma once

#include "battle_flow/shop/game_shop_canvas_view.h"

namespace Content {

/// The packs of hard currency, for a player who cannot pay for a revival.
Game::Shop::GameShopCanvasView& GemShopWindow(SceneObject& root);

}
