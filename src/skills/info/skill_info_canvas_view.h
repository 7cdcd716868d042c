#pragma once

#include "battle/ui/game_window_view.h"
#include "platform/ui/button.h"
#include "progression/skill/skill_info_view.h"

namespace Game::Skills::inline Views {

struct SkillInfoCanvasParts {
  Common::Skill::SkillInfoView& SkillInfoView;
  /// Everything around the panel.
  Button& EmptySpace;
};

/// The battle's card of one skill.
class SkillInfoCanvasView final : public UI::GameWindowView<SkillInfoCanvasParts> {
 public:
  using GameWindowView::GameWindowView;
};

}
