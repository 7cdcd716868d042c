/*
 * Names the parts of the offer pop-up, built around an offer view that the stall fills.
 */
#pragma once

#include "frame/motion/motion_punch_view.h"
#include "hub/equipment/shop/offer_view.h"
#include "hub/ui/meta_window_view.h"

namespace Meta::OfferNotify::inline Views {

struct OfferNotifyParts {
  // Brings its own buy button, so only closing is added here.
  Shop::OfferView& OfferView;
  Button& CloseButton;
  Common::Motion::MotionPunchView& LabelPunchView;
};

/// The pop-up that announces a new timed offer.
class OfferNotifyCanvasView final : public UI::MetaWindowView<OfferNotifyParts> {
 public:
  using MetaWindowView::MetaWindowView;
};

}
