/*
 * Drives the shop's offer panel from events and from the frame update. The stall draws the panel
 * again after a purchase or a change of language, and grows its tiles when the shop opens. Update
 * refreshes the time left and replaces an offer that has run out.
 */
#include "hub/equipment/shop/shop_offers_controller.h"

namespace Meta::Shop::inline Controllers {

ShopOffersController::ShopOffersController(ShopCanvasView& shop, OfferStall& stall,
                                           Common::Shop::IShopOfferSelectController& rotation,
                                           Common::Shop::IShopOfferNewHandler& announcer, UI::IUIMetaManager& windows,
                                           Common::Localization::ILocalization& localization)
    : _view(shop.OfferView), _stall(stall), _rotation(rotation), _announcer(announcer) {
  _subscriptions += _view.BuyButton.OnClick.Subscribe([this] { _stall.Buy(); });
  _subscriptions += rotation.OnBuyOffer.Subscribe([this] { _stall.Show(_view); });
  _subscriptions += localization.OnLanguageChange.Subscribe([this] { _stall.Show(_view); });
  _subscriptions += windows.OnWindowChange.Subscribe([this](UI::EUIMetaWindow window) {
    if (window == UI::EUIMetaWindow::Shop) OfferStall::GrowTiles(_view);
  });
}

void ShopOffersController::Update(float) {
  _stall.ShowTimeLeft(_view);
  if (!_stall.HasRunOut()) return;
  // The next offer is selected before the panel is drawn again. Null means there is none: the
  // panel is still redrawn, but nothing is announced.
  const bool hasSuccessor = _rotation.SelectOffer() != nullptr;
  _stall.Show(_view);
  if (hasSuccessor) _announcer.NotifyNewOffer();
}

}
