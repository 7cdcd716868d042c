/*
 * Gives the battle's shop window its parts and lets it serve its controllers through two narrow
 * interfaces, one for the amounts and one for closing. A press on the close button is passed on as
 * OnClose, so listeners need not know the button.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "battle/ui/game_window_view.h"
#include "battle_flow/shop/shop.h"
#include "platform/scene/scene_object.h"
#include "progression/shop/item_shop_view.h"

namespace Game::Shop::inline Views {

struct GameShopParts {
  /// The cards of the hard-currency packs.
  std::vector<Meta::Shop::ItemShopView*> Hard;
  Text& HardText;
  Text& SoftText;
  Button& CloseButton;
};

/// The small shop to which the revive offer leads a player who cannot pay.
class GameShopCanvasView final : public UI::GameWindowView<GameShopParts>,
                                 public IGameShopCurrenciesView,
                                 public IGameShopDisplayView {
 public:
  // The base takes over the parts and is built first, so CloseButton can already be used when the
  // subscription is made.
  GameShopCanvasView(Platform::SceneObject& object, UI::WindowPlacement placement, GameShopParts parts)
      : GameWindowView(object, placement, std::move(parts)),
        _closeClicked(CloseButton.OnClick.Subscribe([this] { OnClose.Raise(); })) {}

  void SetupSoftCount(int count) override { SoftText.SetText(std::to_string(count)); }
  void SetupHardCount(int count) override { HardText.SetText(std::to_string(count)); }

 private:
  // The callback captures this view, so the view must stay at one address.
  Subscription _closeClicked;
};

}
