/*
 * Passes the presses of the two payment buttons on as the view's events, and shows the price in
 * white or red.
 */
#include "battle_flow/respawn/respawn_canvas_view.h"

#include "platform/core/color.h"

namespace Game::Respawn::inline Views {

RespawnCanvasView::RespawnCanvasView(Platform::SceneObject& object, UI::WindowPlacement placement, RespawnParts parts)
    : GameWindowView(object, placement, parts) {
  _subscriptions += AdButton.OnClick.Subscribe([this] { OnAdClicked.Raise(); });
  _subscriptions += HardButton.OnClick.Subscribe([this] { OnHardClicked.Raise(); });
}

void RespawnCanvasView::ShowHardButton(int price, bool haveForCost) {
  constexpr Color Affordable{1, 1, 1, 1};
  constexpr Color TooDear{1, 0, 0, 1};
  HardPriceText.SetText(std::to_string(price));
  // Only the colour depends on the player's funds. The button works either way, since a press
  // without enough currency opens the shop.
  HardPriceText.SetColor(haveForCost ? Affordable : TooDear);
  HardButton.Object().SetActive(true);
}

}
