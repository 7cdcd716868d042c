/*
 * Registers the hub's analytics listeners with the container by their concrete types. A new
 * listener has to be added to this list as well, or the container won't know of it.
 */
#include "hub/analytics/meta_analytics_installer.h"

#include "hub/analytics/equipment_analytics.h"
#include "hub/analytics/menu_analytics.h"
#include "hub/analytics/shop_analytics.h"

namespace Meta::Analytics::inline Installers {

void MetaAnalyticsInstaller::Install(Container& container) const {
  container.Bind<MetaNavigationAnalytics>();
  container.Bind<MetaCraftAnalytics>();
  container.Bind<MetaCharacterAnalytics>();
  container.Bind<MetaEnergyBuyAnalytics>();
  container.Bind<MetaShopCurrenciesAnalytics>();
  container.Bind<MetaShopBoxAnalytics>();
  container.Bind<MetaInventoryAnalytics>();
  container.Bind<MetaOtherAnalytics>();
}

}
