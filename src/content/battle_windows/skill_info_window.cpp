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
  Kit::Caption(root, "Hint", "UI/TAP_TO_CLOSE")
      .Size(SkillPanelSize.x, 60)
      .Center(0, -SkillPanelSize.y / 2 - 70)
      .Tint(Kit::TextMuted);
  return root.Add<SkillInfoCanvasView>(placement, SkillInfoCanvasParts{panel, emptySpace});
}

}
