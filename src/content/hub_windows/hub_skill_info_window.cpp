#include "content/hub_windows/hub_skill_info_window.h"

#include "content/cells/skill_cell.h"
#include "content/hub_windows/hub_window.h"

namespace Content {

Meta::SkillInfo::SkillInfoCanvasView& HubSkillInfoWindow(SceneObject& root) {
  const auto placement = HubWindow(root, Meta::UI::EUIMetaWindow::SkillInfo);
  Button& emptySpace = Kit::Dim(root);
  Common::Skill::SkillInfoView& panel = SkillPanel(root.AddChild(""));
  // Over the hint under the panel, so that a card without the button has no gap.
  Button& select = Kit::TextButton(panel.Object(), "SelectButton", Kit::Green, "UI/SELECT_BUTTON").Bottom(0, -160);
  return root.Add<Meta::SkillInfo::SkillInfoCanvasView>(placement,
                                                        Meta::SkillInfo::SkillCardParts{panel, select, emptySpace});
}

}
