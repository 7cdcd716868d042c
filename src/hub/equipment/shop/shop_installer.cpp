/*
 * Binds the shop's two windows from their templates, then the controllers that work on them. The
 * controllers take the views and one another's interfaces as constructor references, so leaving
 * out one binding can leave another without what it needs.
 */
#include "hub/equipment/shop/shop_installer.h"

#include "hub/equipment/shop/shop_controller.h"
#include "hub/equipment/shop/shop_currency_controller.h"
#include "hub/equipment/shop/shop_loot_box_buy_controller.h"
#include "hub/equipment/shop/shop_loot_box_controller.h"
#include "hub/equipment/shop/shop_offers_controller.h"
#include "hub/equipment/shop/shop_scroll_controller.h"
#include "platform/scene/scene.h"

namespace Meta::Shop::inline Installers {

void ShopInstaller::Install(Container& container) const {
  BindFromTemplate(container, LootBoxWindow);
  BindFromTemplate(container, Window);
  container.Bind<ShopController>();
  container.Bind<ShopCurrencyController>();
  container.Bind<ShopScrollController>();
  container.Bind<ShopLootBoxController>();
  container.Bind<ShopLootBoxBuyController>();
  container.Bind<OfferStall>();
  container.Bind<ShopOffersController>();
}

}
