/*
 * Builds what the hub shows about levels: the pop-up for a new level, the pop-up with the track of
 * level rewards, and the tile of which that track is made. The track's scroll grid starts empty
 * and takes its cell size from the same constant as the tile, so the two fit together. Each
 * builder makes its objects first and ends by adding a view that gets references to the parts that
 * change.
 */
#include "content/hub_windows/level_windows.h"

#include "content/cards/reward_well.h"
#include "content/hub_windows/hub_window.h"

namespace Content {

using Meta::UI::EUIMetaWindow;

namespace {

/// A tile holds the room for its focus frame, so that scrolling it into view shows the frame whole.
constexpr float LevelTileRim = 10;
// The rim is part of it, so the visible face is 192 by 256.
constexpr Vector2 LevelTileSize{212, 276};

}

Meta::LevelNotify::LevelNotifyCanvasView& LevelUpWindow(SceneObject& root) {
  constexpr float WellTop = 420, WellBottom = 184;
  const auto placement = HubWindow(root, EUIMetaWindow::LevelNotify);
  const auto popup = Kit::Popup(root, {960, 1040}, "UI/LEVEL_UP");

  const auto stage = Kit::Area(popup.Body, "Medal").TopStrip(-8, 404);
  Kit::Rays(stage, "Rays", Kit::TextGold.WithAlpha(0.45f), 560);
  Kit::Picture(stage, "Laurels", Kit::Icon("laurels"_shape, Kit::GoldIcon)).Size(400).Center(0, -8);
  const auto level = Kit::NumberDisc(stage, "LevelText", 224).Center(0, 8);
  Kit::PopIn(level, 0, 0.15f);

  // The rewards and the note share one area between WellTop and WellBottom. Both are handed to the
  // view, which has to choose between them, as neither is hidden here.
  GridLayout& grid = RewardWell(popup, WellTop, WellBottom);
  const auto note = Kit::Caption(popup.Body, "NoRewardNote", "UI/LEVEL_UP_NO_REWARD", Kit::ButtonSize)
                        .Fill({Kit::Margin, WellTop, Kit::Margin, WellBottom})
                        .Tint(Kit::TextGold);
  Button& claim = ClaimButton(popup.Body, "ClaimRewards");

  // The pop-up with a reward's name starts 40 above the well, so it has to move with WellTop.
  return root.Add<Meta::LevelNotify::LevelNotifyCanvasView>(
      placement,
      Meta::LevelNotify::LevelNotifyParts{level, grid.Object(), grid, note, claim, Kit::Punchable(popup.Panel),
                                          RewardNamePopup(popup.Body, WellTop - 40)});
}

Meta::LevelReward::LevelRewardCanvasView& LevelTrackWindow(SceneObject& root) {
  const auto placement = HubWindow(root, EUIMetaWindow::LevelReward);
  // Has no title key, unlike the other pop-up, and hands its title to the view to be written.
  const auto popup = Kit::Popup(root, {960, 1480});
  Kit::Caption(popup.Body, "Hint", "UI/LEVEL_REWARDS_HINT", 34).TopStrip(-12, 64).Tint(Kit::TextMuted);
  const auto well = Kit::Well(popup.Body, "Track").Fill({0, 68, 0, 0});
  // Needs no spacing, because the rims of two neighbours already leave 10 + 10 = 20 between their
  // faces.
  const auto scroll = Kit::ScrollGrid(well, "Scroll", LevelTileSize, {0, 0}, LevelTileRim).Fill({0, 4});
  return root.Add<Meta::LevelReward::LevelRewardCanvasView>(
      placement, Meta::LevelReward::LevelRewardParts{popup.Title, popup.AddCloseButton("ClosePanel"), scroll,
                                                     scroll->Content().Object()});
}

// The button is on the root and the punch on the face inside it, so the area to tap keeps its size
// while the face moves. The focus frame and the check mark start hidden, and the level and count
// start empty.
Meta::LevelReward::LevelRewardView& LevelRewardTile(SceneObject& root) {
  const auto button = Kit::Attach<Button>(Kit::Root(root, "Tile").Size(LevelTileSize.x, LevelTileSize.y));
  const auto face = Kit::Area(root, "Face").Fill(LevelTileRim);
  // The negative inset spreads the frame 10 beyond the face on each side, which is just the rim,
  // so it fills the tile without leaving it. The card made after it covers its middle.
  SceneObject& focus = Kit::Picture(face, "Focus", Kit::CardSprite(Kit::Gold)).Fill(-LevelTileRim).Hidden();
  const auto card = Kit::Card(face, "Card", Kit::Navy);

  const auto heading = Kit::Row(card, "Heading", 8).TopStrip(12, 56, 12);
  Kit::Caption(heading, "Caption", "UI/LEVEL_SHORT", 32).Tint(Kit::TextMuted);
  Text& level = Kit::Label(heading, "Level", "", 42);
  const auto ground = Kit::Picture(card, "Bg").Size(160).Bottom(0, 18);
  Image& icon = Kit::Picture(ground, "Icon").Fill(20);
  Text& count = Kit::Label(ground, "RewardCount", "", 34).BottomStrip(7, 44, 14).AlignRight();
  SceneObject& check = Kit::Picture(ground, "Check", Kit::Icon("check-mark"_shape, Kit::GreenIcon)).Size(104).Hidden();
  return root.Add<Meta::LevelReward::LevelRewardView>(Meta::LevelReward::LevelRewardTileParts{
      ground, icon, level, count, check, focus, button, Kit::Punchable(face, 0.08f)});
}

}
