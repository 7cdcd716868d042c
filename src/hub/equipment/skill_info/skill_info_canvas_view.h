#pragma once

#include "hub/ui/meta_window_view.h"
#include "platform/ui/button.h"
#include "progression/skill/skill_info_view.h"

namespace Meta::SkillInfo::inline Views {

struct SkillCardParts {
  /// The whole panel.
  Common::Skill::SkillInfoView& SkillInfoView;
  Button& SelectButton;
  Button& EmptySpace;
};

/// The hub's skill card.
class SkillInfoCanvasView final : public UI::MetaWindowView<SkillCardParts> {
 public:
  using MetaWindowView::MetaWindowView;
};

}
