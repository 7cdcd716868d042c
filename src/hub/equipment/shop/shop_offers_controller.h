#pragma once

#include "frame/mediators/mediators.h"
#include "hub/equipment/shop/offer_stall.h"
#include "hub/equipment/shop/shop_canvas_view.h"
#include "hub/ui/ui.h"

namespace Meta::Shop::inline Controllers {

/// Runs the shop's offer panel. On whichever screen the player is, it replaces an offer whose time is up and has the
/// next one announced.
class ShopOffersController final : public Common::Mediators::IInitialize, public Common::Mediators::IUpdatable {
 public:
  ShopOffersController(ShopCanvasView& shop, OfferStall& stall, Common::Shop::IShopOfferSelectController& rotation,
                       Common::Shop::IShopOfferNewHandler& announcer, UI::IUIMetaManager& windows,
                       Common::Localization::ILocalization& localization);

  void Initialize() override { _stall.Show(_view); }
  void Update(float deltaTime) override;

 private:
  OfferView& _view;
  OfferStall& _stall;
  Common::Shop::IShopOfferSelectController& _rotation;
  Common::Shop::IShopOfferNewHandler& _announcer;
  Subscriptions _subscriptions;
};

}
