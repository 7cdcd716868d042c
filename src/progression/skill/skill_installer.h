/*
 * Carries the cell colours that `Install` puts into the container beside the skill classes.
 */
#pragma once

#include "platform/core/container.h"
#include "progression/skill/skill_settings.h"

namespace Common::Skill::inline Installers {

struct SkillInstaller {
  SkillCellIconsSettings CellColors;

  void Install(Container& container) const;
};

}
