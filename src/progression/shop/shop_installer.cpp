/*
 * Binds the services of the timed offer: its storage, its selection, its announcement and the
 * start-up step that uses them. PriceController is not bound here.
 */
#include "progression/shop/shop_installer.h"

#include "progression/shop/shop_initialize_controller.h"
#include "progression/shop/shop_offer_new_handler.h"
#include "progression/shop/shop_offer_select_controller.h"
#include "progression/shop/shop_offers_storage.h"

namespace Common::Shop::inline Installers {

void ShopInstaller::Install(Container& container) const {
  container.Bind<ShopOffersStorage>();
  container.Bind<ShopOfferSelectController>();
  container.Bind<ShopInitializeController>();
  container.Bind<ShopOfferNewHandler>();
}

}
