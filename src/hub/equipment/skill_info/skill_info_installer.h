/*
 * Carries the skill info window's template and declares the step that binds it.
 */
#pragma once

#include "hub/equipment/skill_info/skill_info_canvas_view.h"
#include "platform/core/container.h"

namespace Meta::SkillInfo::inline Installers {

struct SkillInfoInstaller {
  Template<SkillInfoCanvasView> Window;

  void Install(Container& container) const;
};

}
