/*
 * Builds the square cell for items and rewards, and a variant of it for skill cards. The button
 * sits on the root, while all that is seen lies on a scaled face beneath it.
 */
#include "content/cells/item_cell.h"

#include "content/cells/scaled_face.h"
#include "content/cells/skill_cell.h"
#include "content/kit/kit.h"

namespace Content {

Common::Item::ItemView& ItemCell(SceneObject& root) {
  // Made on the first call and then shared by the cells that follow.
  static const Sprite blank = Kit::WellSprite(28);

  Button& button = Kit::Root(root, "Item").Size(ItemCellSize).Tappable();
  const auto tile = Kit::Picture(ScaledFace(root, Vector2(ItemCellSize)), "Background", blank);
  const auto icon = Kit::Picture(tile, "Icon").Between({0.03f, 0.03f}, {0.97f, 0.97f}, Common::Item::ItemIconInset);
  Text& count = Kit::Label(tile, "Count", "", 34).BottomStrip(7, 44, 14).AlignRight();

  // On different objects, so that a cell can be punched while it grows.
  auto& scale = Kit::Growable(root, 0.25f);
  auto& punch = Kit::Punchable(tile, 0.12f);
  return root.Add<Common::Item::ItemView>(Common::Item::ItemCellParts{tile, icon, count, button, icon, scale, punch});
}

// Restyles a finished ItemCell, so the root carries both views: the reward view works through the
// item view, which must exist first.
Common::Reward::SkillRewardView& SkillRewardCell(SceneObject& root) {
  constexpr float SkillTileInset = 9;

  Common::Item::ItemView& cell = ItemCell(root);
  cell.SetupBackground(SkillFrameSprite());
  cell.SetupIconSize(Vector2(SkillTileInset), Vector2(-SkillTileInset));
  return root.Add<Common::Reward::SkillRewardView>(cell);
}

}
