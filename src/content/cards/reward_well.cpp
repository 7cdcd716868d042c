/*
 * Builds the reward parts of pop-ups: a scrolling grid in a well, a claim button and a name plate.
 * RewardWell also leaves an animation on the panel that keeps fitting its height to the grid's
 * children. Callers therefore only add cells under the returned grid.
 */
#include "content/cards/reward_well.h"

#include <algorithm>

#include "platform/core/lists.h"
#include "platform/core/numbers.h"
#include "platform/ui/rect_transform.h"

namespace Content {
namespace {

constexpr float WellPadding = 24;
/// Brings five of the smaller cells into a row of the usual pop-up.
constexpr float WellScale = 0.9f;
/// Part of a third row shows, so that the player sees that there is more.
constexpr float TallestWell = 490;

// The last cell in a row has no gap after it, so one spacing is added to the width before
// dividing. With a pitch of 190 by 200 and gaps of 30 and 20, a width of 800 holds 830 / 190 = 4
// columns; 9 cells round up to 3 rows, 580 high. An empty grid still counts as one row.
float HeightOfRows(const GridLayout& grid, float width) {
  const Vector2 pitch = grid.CellSize() + grid.Spacing();
  const int columns = std::max(TruncateToInt((width + grid.Spacing().x) / pitch.x), 1);
  const int rows = std::max((CountOf(grid.Object().Children()) + columns - 1) / columns, 1);
  return rows * pitch.y - grid.Spacing().y;
}

}

GridLayout& RewardWell(const Kit::PopupFrame& popup, float above, float below) {
  const auto well = Kit::Well(popup.Body, "Rewards").Fill({0, above, 0, below});
  // Lays the scroll out 1 / 0.9 = 1.11 times as large as the room, about 0.056 over at each end,
  // so that scaling by 0.9 brings it back to the room's size.
  constexpr float Overhang = (1 / WellScale - 1) / 2;
  const auto room = Kit::Area(well, "Room").Fill({0, 4});
  const auto scroll = Kit::ScrollGrid(room, "Scroll", {160, 180}, {30, 20}, WellPadding)
                          .Between(Vector2(-Overhang), Vector2(1 + Overhang));
  scroll.Object().SetLocalScale(Vector3(WellScale));
  GridLayout& grid = *scroll->Content().Object().Get<GridLayout>();
  grid.Format.RowAlign = EAlign::Center;

  RectTransform& panel = popup.Panel;
  // What the panel takes up outside the room. It is measured once, before the animation starts to
  // change the panel's height.
  const Vector2 around = panel.Size() - room.Transform().Size();
  Kit::Animate(panel.Object(), [&panel, &grid, around](float) {
    const float width = panel.SizeDelta().x;
    const float rows = HeightOfRows(grid, (width - around.x) / WellScale - 2 * WellPadding);
    panel.SetSizeDelta({width, around.y + std::min((rows + 2 * WellPadding) * WellScale, TallestWell)});
  });
  return grid;
}

Button& ClaimButton(SceneObject& parent, std::string name) {
  return Kit::TextButton(parent, std::move(name), Kit::Green, "UI/CLAIM", 56).Size(448, 144).Bottom(0, 4);
}

Common::Motion::MotionPopupView& RewardNamePopup(SceneObject& parent, float y) {
  constexpr float ShowTime = 1.2f;
  const auto holder = Kit::Area(parent, "PopupView");
  const auto plate = Kit::Picture(holder, "Plate", Kit::DiscSprite(Kit::Slate)).Size(640, 84).Top(0, y);
  Text& name = Kit::Label(plate, "Name").Fill({32, 0}).Tint(Kit::TextGold);
  return holder.Object().Add<Common::Motion::MotionPopupView>(plate.Object(), name, ShowTime);
}

}
