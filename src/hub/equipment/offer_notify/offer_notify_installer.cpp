/*
 * Binds the offer pop-up's view, made from the window's template, and the controller that drives
 * it.
 */
#include "hub/equipment/offer_notify/offer_notify_installer.h"

#include "hub/equipment/offer_notify/offer_notify_controller.h"
#include "platform/scene/scene.h"

namespace Meta::OfferNotify::inline Installers {

void OfferNotifyInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  container.Bind<OfferNotifyController>();
}

}
