/*
 * Declares the offer pop-up's installer, which carries the template of its window.
 */
#pragma once

#include "hub/equipment/offer_notify/offer_notify_canvas_view.h"
#include "platform/core/container.h"

namespace Meta::OfferNotify::inline Installers {

struct OfferNotifyInstaller {
  Template<OfferNotifyCanvasView> Window;

  void Install(Container& container) const;
};

}
