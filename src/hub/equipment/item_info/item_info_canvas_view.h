/*
 * Names the controls of the item card and the two heights that its panel can take. The view has no
 * logic of its own: the controller fills the parts and listens to the buttons.
 */
#pragma once

#include "frame/motion/motion_punch_view.h"
#include "hub/ui/meta_window_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/inventory/item_card.h"

namespace Meta::ItemInfo::inline Views {

struct CraftInfoParts {
  Image& FragmentIcon;
  Text& CraftFragmentName;
  Text& Amount;
};

/// What wrecking the item would give.
class CraftInfoView final : public View<CraftInfoParts> {
 public:
  using View::View;
};

struct ItemInfoParts {
  Common::Inventory::ItemCardParts Card;
  RectTransform& ItemInfoPanelRect;
  // Visible only while the card offers wrecking.
  ItemInfo::CraftInfoView& CraftInfoView;
  // Takes the place of SellButton for the other actions.
  Button& EquipButton;
  Text& ButtonText;
  /// Wrecks the item.
  Button& SellButton;
  Button& CloseButton;
  // Closes the card, as CloseButton does.
  Button& EmptySpace;
  Common::Motion::MotionPunchView& PunchView;
};

/// The hub's item card.
class ItemInfoCanvasView final : public UI::MetaWindowView<ItemInfoParts> {
 public:
  using MetaWindowView::MetaWindowView;

  // Both heights go to ItemInfoPanelRect, whose width is left alone.
  static constexpr float DefaultHeight = 850;
  /// With room for the fragment.
  static constexpr float CraftHeight = 1065;
};

}
