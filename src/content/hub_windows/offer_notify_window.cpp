/*
 * Builds the popup that announces an offer, from a prize picture down to the claim button. The
 * tiles, the discount seal and the timer come from the same helpers as the shop's offer panel. An
 * OfferView on the popup's body binds them, and the canvas view on the root is given that
 * OfferView with the close button.
 */
#include "content/hub_windows/offer_notify_window.h"

#include "content/cards/reward_well.h"
#include "content/hub_windows/hub_window.h"
#include "content/hub_windows/offer_pieces.h"

namespace Content {

Meta::OfferNotify::OfferNotifyCanvasView& OfferNotifyWindow(SceneObject& root) {
  const auto placement = HubWindow(root, Meta::UI::EUIMetaWindow::OfferNotify);
  const auto popup = Kit::Popup(root, {960, 1160}, "UI/OFFER_TITLE");
  Kit::PopIn(popup.Panel);

  const auto prize = Kit::Area(popup.Body, "Prize").TopStrip(-20, 380);
  Kit::Rays(prize, "Rays", Kit::TextGold.WithAlpha(0.45f), 520);
  Kit::Picture(prize, "Icon", Kit::Icon("present"_shape, Kit::GoldIcon)).Size(300);
  Text& discount = OfferDiscount(prize).Center(270, 30);
  // The name ends at 364 + 84 = 448, 16 above the tiles at 464; those end at 716, 32 above the
  // timer at 748.
  Text& name = Kit::Label(popup.Body, "OfferName", "", Kit::HeadingSize).TopStrip(364, 84).Tint(Kit::GoldIcon);
  auto tiles = OfferTiles(Kit::Area(popup.Body, "Rewards").TopStrip(464, 252));
  Text& timer = OfferTimer(popup.Body).Top(0, 748);
  Button& buy = Kit::TextButton(popup.Body, "BuyButton", Kit::Green, "UI/CLAIM").Bottom();

  auto& offer = popup.Body.Object().Add<Meta::Shop::OfferView>(
      Meta::Shop::OfferParts{name, discount, timer, buy, RewardNamePopup(popup.Body, 420), std::move(tiles)});
  return root.Add<Meta::OfferNotify::OfferNotifyCanvasView>(
      placement, Meta::OfferNotify::OfferNotifyParts{offer, popup.AddCloseButton(), Kit::Punchable(popup.Title, 0.1f)});
}

}
