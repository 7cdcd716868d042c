#include "content/battle_windows/skills_window.h"

#include "content/battle_windows/battle_window.h"
#include "content/icons/skill_icons.h"
#include "content/kit/kit.h"

namespace Content {

Game::Skills::SkillCanvasView& SkillsWindow(SceneObject& root) {
  const auto placement = BattleWindow(root, Game::UI::EUIGameWindow::Skills);
  const auto buttons = Kit::Row(root, "Buttons", 56).BottomStrip(28, 186, 52);
  return root.Add<Game::Skills::SkillCanvasView>(placement, Game::Skills::SkillCanvasParts{buttons});
}

Game::Skills::SkillView& SkillButton(SceneObject& root) {
  // It never greys out: the automatic player spends the resource as it comes, so the row would nearly always be grey.
  Button& button = Kit::Root(root, "Skill").Size(186).Tappable();
  Image& icon = Kit::Picture(root, "SkillIcon");
  Image& mask = Kit::Picture(root, "CooldownMask", Kit::RoundedSprite(Kit::EdgeColor.WithAlpha(0.75f), SkillTileRadius))
                    .Filled(0, EFillMethod::FromTop);
  // The mask draws back long before the end, and would leave white figures on a white picture.
  Image& shade = Kit::Picture(root, "Shade", Kit::RoundedSprite(Kit::EdgeColor.WithAlpha(0.7f))).Size(144, 80);
  Text& countdown = Kit::Label(root, "CoolDownText", "", 68).Hidden();
  Kit::Animate(root, [&shade, &countdown](float) { shade.SetEnabled(countdown.Object().ActiveSelf()); });
  const auto plate = Kit::Picture(root, "Cost", Kit::TrackSprite()).Size(80, 56).BottomRight(-10, -8);
  Text& cost = Kit::Label(plate, "ManacostText").Fill({8, 0});
  return root.Add<Game::Skills::SkillView>(Game::Skills::SkillParts{icon, countdown, mask, button, cost});
}

}
