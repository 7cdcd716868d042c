/*
 * Declares the installer that carries the shop window's template and binds it with its
 * controllers.
 */
#pragma once

#include "battle_flow/shop/game_shop_canvas_view.h"
#include "platform/core/container.h"
#include "platform/scene/component.h"

namespace Game::Shop::inline Installers {

struct GameShopInstaller {
  Template<GameShopCanvasView> Window;

  void Install(Container& container) const;
};

}
