#pragma once

#include "progression/skill/skill_settings.h"

namespace Content {

/// The rounding of a skill's tile, for whatever is laid over it.
inline constexpr float SkillTileRadius = 24;

/// Each skill's own shape on a tile in the colours of its element.
Common::Skill::SkillsIconsSettings SkillIcons();

}
