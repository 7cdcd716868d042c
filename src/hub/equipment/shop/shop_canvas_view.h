#pragma once

#include <vector>

#include "frame/motion/motion_popup_view.h"
#include "frame/motion/motion_punch_view.h"
#include "frame/motion/motion_scale_view.h"
#include "hub/equipment/shop/offer_view.h"
#include "hub/equipment/shop/shop_enums.h"
#include "hub/ui/meta_window_view.h"
#include "platform/core/ordered_map.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"
#include "progression/shop/item_shop_view.h"

namespace Meta::Shop::inline Views {

/// Each section's object, a direct child of the list's content.
using ShopElementDictionary = OrderedMap<EShopElement, SceneObject*>;

struct ShopParts {
  Platform::ScrollRect& ScrollRect;
  ShopElementDictionary Elements;
  Shop::OfferView& OfferView;
  std::vector<ItemShopView*> LootBoxes;
  std::vector<ItemShopView*> SoftCurrencies;
  std::vector<ItemShopView*> HardCurrencies;
  std::vector<Common::Motion::MotionPunchView*> PunchViews;
};

/// The shop: one list of the timed offer, the loot boxes and the currency packs.
class ShopCanvasView final : public UI::MetaWindowView<ShopParts> {
 public:
  using MetaWindowView::MetaWindowView;
};

struct ShopLootBoxParts {
  Text& LootBoxName;
  Image& BoxImage;
  /// The tiles go under its object.
  GridLayout& ItemsGrid;
  Text& LootBoxPrice;
  Button& BuyButton;
  Button& CloseButton;
  Button& EmptySpace;
  Common::Motion::MotionPunchView& PunchView;
  Common::Motion::MotionPunchView& TitlePunch;
  Common::Motion::MotionScaleView& BoxIconScaleView;
  Common::Motion::MotionPopupView& PopupView;
};

/// The pop-up that shows a loot box's contents and its price.
class ShopLootBoxCanvasView final : public UI::MetaWindowView<ShopLootBoxParts> {
 public:
  using MetaWindowView::MetaWindowView;
};

}
