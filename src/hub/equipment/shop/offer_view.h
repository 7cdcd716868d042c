#pragma once

#include <vector>

#include "frame/motion/motion_popup_view.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progression/item/item_view.h"

namespace Meta::Shop::inline Views {

struct OfferParts {
  Text& OfferName;
  Text& Discount;
  Text& Timer;
  Button& BuyButton;
  Common::Motion::MotionPopupView& PopupView;
  /// The reward tiles; an offer shows as many as it needs.
  std::vector<Common::Item::ItemView*> Offers;
};

/// A timed offer, as the shop and the announcement both show it.
class OfferView final : public View<OfferParts> {
 public:
  using View::View;
};

}
