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
  const auto button = Kit::Root(root, "Skill").Size(186).Tappable();
  Image& icon = Kit::Picture(root, "SkillIcon");
  Image& mask = Kit::Picture(root, "CooldownMask", Kit::RoundedSprite(Kit::EdgeColor.WithAlpha(0.8f), SkillTileRadius))
                    .Filled(0, EFillMethod::FromTop);
  Text& countdown = Kit::Label(root, "CoolDownText", "", 68).Hidden();
  Text& cost = Kit::Label(root, "ManacostText", "", 40).Size(100, 52).BottomRight(14, 6).AlignRight();
  return root.Add<Game::Skills::SkillView>(Game::Skills::SkillParts{icon, countdown, mask, *button, cost});
}

}
