/*
 * Builds the battle's skill card from a dimmed, tappable background and a skill panel on a child
 * object of its own. The background is made first, so that the panel lies over it and is not
 * darkened.
 */
#include "content/battle_windows/skill_info_window.h"

#include "content/battle_windows/battle_window.h"
#include "content/cells/skill_cell.h"
#include "content/kit/kit.h"

namespace Content {

Game::Skills::SkillInfoCanvasView& SkillInfoWindow(SceneObject& root) {
  using namespace Game::Skills;
  const auto placement = BattleWindow(root, Game::UI::EUIGameWindow::SkillInfo);
  Button& emptySpace = Kit::Dim(root);
  auto& panel = SkillPanel(root.AddChild(""));
  return root.Add<SkillInfoCanvasView>(placement, SkillInfoCanvasParts{panel, emptySpace});
}

}
