/*
 * Builds the popup in which a loot box is looked into and bought for gems. It lays out the same
 * LootBoxBody as the preview window, with a footer for the price button, and passes the parts to
 * the canvas view on the root.
 */
#include "content/hub_windows/shop_loot_box_window.h"

#include "content/cards/loot_box_body.h"
#include "content/cards/reward_well.h"
#include "content/hub_windows/hub_window.h"
#include "content/icons/reward_icons.h"

namespace Content {

Meta::Shop::ShopLootBoxCanvasView& ShopLootBoxWindow(SceneObject& root) {
  // Room asked of LootBoxBody for the price button, which sits at the bottom of the same popup
  // body. A taller button needs a larger value here.
  constexpr float FooterHeight = 168;
  const auto placement = HubWindow(root, Meta::UI::EUIMetaWindow::ShopLootBoxInfo);
  // Without a title key, since the view receives the title's label to write the box's name in.
  const auto popup = Kit::Popup(root, {960, 1000});
  Kit::GuardAgainstDoubleTap(root);
  const LootBoxBodyParts box = LootBoxBody(popup, FooterHeight);
  const auto buy =
      Kit::PriceButton(popup.Body, "BuyButton", CurrencyIcon(Common::Currency::ECurrencyType::Hard)).Bottom();
  auto& boxScale = Kit::Growable(box.Box.Object(), 0.3f);

  return root.Add<Meta::Shop::ShopLootBoxCanvasView>(
      placement, Meta::Shop::ShopLootBoxParts{.LootBoxName = popup.Title,
                                              .BoxImage = box.Box,
                                              .ItemsGrid = box.Contents,
                                              .LootBoxPrice = buy->Price,
                                              .BuyButton = buy->Button,
                                              .CloseButton = popup.AddCloseButton(),
                                              .EmptySpace = popup.EmptySpace,
                                              .PunchView = Kit::Punchable(popup.Panel),
                                              .TitlePunch = Kit::Punchable(popup.Title, 0.1f),
                                              .BoxIconScaleView = boxScale,
                                              .PopupView = RewardNamePopup(popup.Body, LootBoxPictureHeight - 60)});
}

}
