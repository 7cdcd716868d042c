/*
 * Binds the advert settings, the controller that connects to the service and one source of
 * adverts: the given one, or the stub if there is none.
 */
#include "frame/rewarded_ad/rewarded_ad_installer.h"

#include "frame/rewarded_ad/rewarded_ad_initialize_controller.h"
#include "frame/rewarded_ad/stub_ad_controller.h"

namespace Plugins::RewardedAd::inline Installers {

void RewardedAdInstaller::Install(Container& container) const {
  container.BindValue(AdSettings);
  container.Bind<RewardedAdInitializeController>();
  if (Ads) {
    container.BindInstance(*Ads);
  } else {
    container.Bind<StubAdController>();
  }
}

}
