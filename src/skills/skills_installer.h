#pragma once

#include "platform/core/container.h"
#include "skills/buttons/skill_view.h"
#include "skills/info/skill_info_canvas_view.h"

namespace Game::Skills::inline Installers {

/// Binds the use of skills, their buttons, cooldowns and records, and the skill card.
struct SkillsInstaller {
  Template<SkillView> SkillButton;
  Template<SkillCanvasView> SkillsWindow;
  Template<SkillInfoCanvasView> SkillInfoWindow;

  void Install(Container& container) const;
};

}
