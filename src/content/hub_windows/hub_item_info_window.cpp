/*
 * Builds the pop-up that tells of one item in the hub: the item's card, under it what wrecking the
 * item yields, and the buttons to equip, wreck and close. The texts, icons and amounts of the
 * yield start empty, and the canvas view gets references to them to fill in.
 */
#include "content/hub_windows/hub_item_info_window.h"

#include "content/cards/item_card_body.h"
#include "content/hub_windows/hub_window.h"

namespace Content {

using Meta::ItemInfo::ItemInfoCanvasView;

namespace {

Meta::ItemInfo::CraftInfoView& WreckYield(SceneObject& body) {
  const auto block = Kit::Area(body, "CraftInfo").TopStrip(ItemCardBodyHeight + 12, 200);
  Kit::Caption(block, "Heading", "UI/WRECK_YIELD", 34).TopStrip(0, 56).Tint(Kit::TextMuted);
  const auto well = Kit::Picture(block, "Well", Kit::WellSprite()).Fill({0, 64, 0, 0});
  // The icon ends at 28 + 104 = 132 and the name starts at 156. On the right the amount takes 36 +
  // 110 = 146, so the name's inset of 150 keeps a long name off it.
  return Kit::Attach<Meta::ItemInfo::CraftInfoView>(
      block, Meta::ItemInfo::CraftInfoParts{Kit::Picture(well, "FragmentIcon").Size(104).Left(28),
                                            Kit::Label(well, "FragmentName", "", 44).Fill({156, 0, 150, 0}).AlignLeft(),
                                            Kit::Label(well, "Amount", "", 44).Size(110, 80).Right(36).AlignRight()});
}

}

ItemInfoCanvasView& HubItemInfoWindow(SceneObject& root) {
  const auto placement = HubWindow(root, Meta::UI::EUIMetaWindow::ItemInfo);
  // The height is only the one to start with, as the view also gets the panel's rectangle.
  const auto popup = Kit::Popup(root, {900, ItemInfoCanvasView::DefaultHeight}, "UI/ITEM_CARD");
  const auto equip = Kit::LabelButton(popup.Body, "EquipButton", Kit::Green).Bottom();
  return root.Add<ItemInfoCanvasView>(
      placement, Meta::ItemInfo::ItemInfoParts{
                     .Card = ItemCardBody(popup.Body),
                     .ItemInfoPanelRect = popup.Panel,
                     .CraftInfoView = WreckYield(popup.Body),
                     .EquipButton = equip,
                     .ButtonText = Kit::LabelOf(equip),
                     .SellButton = Kit::TextButton(popup.Body, "SellButton", Kit::Red, "UI/WRECK").Bottom(),
                     .CloseButton = popup.AddCloseButton(),
                     .EmptySpace = popup.EmptySpace,
                     .PunchView = Kit::Punchable(popup.Panel)});
}

}
