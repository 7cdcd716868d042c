/*
 * Builds two popups around a box of rewards: one that shows what was received, with a button to
 * claim it, and one that previews what a loot box holds. Each makes a popup, fills its body with a
 * large picture and a grid for items, and then adds a canvas view that gets references to those
 * parts. The grids are left for the items to be put in later.
 */
#include "content/hub_windows/reward_windows.h"

#include "content/cards/loot_box_body.h"
#include "content/cards/reward_well.h"
#include "content/hub_windows/hub_window.h"

namespace Content {

using Meta::UI::EUIMetaWindow;

namespace {

// Shared, so that the box grows at the same pace in both windows.
constexpr float BoxGrowTime = 0.35f;

}

Meta::Reward::RewardCanvasView& RewardWindow(SceneObject& root) {
  // The box's area ends at -8 + 388 = 380, so the well starts 20 units below it. The popup with a
  // reward's name is placed from this value too, at 360.
  constexpr float WellTop = 400;
  const auto placement = HubWindow(root, EUIMetaWindow::Reward);
  const auto popup = Kit::Popup(root, {960, 1040}, "UI/REWARDS_RECEIVED");
  const auto stage = Kit::Area(popup.Body, "Box").TopStrip(-8, 388);
  Kit::Rays(stage, "Rays", Kit::TextGold.WithAlpha(0.45f), 560);
  Image& box = Kit::Picture(stage, "BoxImage", Kit::Icon("present"_shape, Kit::GoldIcon)).Size(320);

  GridLayout& grid = RewardWell(popup, WellTop, 184);
  Button& claim = ClaimButton(popup.Body, "ClaimButton");
  // The grid is passed twice, as the object that holds the items and as the layout that arranges
  // them.
  return root.Add<Meta::Reward::RewardCanvasView>(
      placement,
      Meta::Reward::RewardParts{grid.Object(), grid, claim, box, Kit::Punchable(popup.Panel),
                                Kit::Growable(box.Object(), BoxGrowTime), RewardNamePopup(popup.Body, WellTop - 40)});
}

Meta::LootBoxInfo::LootBoxInfoCanvasView& LootBoxPreviewWindow(SceneObject& root) {
  const auto placement = HubWindow(root, EUIMetaWindow::LootBoxInfo);
  // No title key, because the title's label is handed to the view as LootBoxName.
  const auto popup = Kit::Popup(root, {960, 1000});
  const LootBoxBodyParts body = LootBoxBody(popup);
  return root.Add<Meta::LootBoxInfo::LootBoxInfoCanvasView>(
      placement,
      Meta::LootBoxInfo::LootBoxInfoParts{.LootBoxName = popup.Title,
                                          .BoxImage = body.Box,
                                          .ItemsTransform = body.Contents.Object(),
                                          .GridItems = body.Contents,
                                          .CloseButton = popup.AddCloseButton(),
                                          .EmptySpace = popup.EmptySpace,
                                          .PunchView = Kit::Punchable(popup.Panel),
                                          .TitlePunchView = Kit::Punchable(popup.Title, 0.12f),
                                          .BoxScaleView = Kit::Growable(body.Box.Object(), BoxGrowTime),
                                          .PopupView = RewardNamePopup(popup.Body, LootBoxPictureHeight - 56)});
}

}
