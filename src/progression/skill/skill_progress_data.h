#pragma once

#include "platform/core/ordered_map.h"
#include "platform/core/record.h"
#include "progression/skill/skill_enums.h"

namespace Common::Skill::inline Data {

inline constexpr int MaxSkillLevel = 3;

/// A skill's level and the cards it has collected toward the next one.
struct SkillProgressData {
  int UpgradeLvl = 0;
  int Count = 0;

  RECORD_FIELDS(UpgradeLvl, Count);
};

using SkillProgressTable = OrderedMap<ESkillType, SkillProgressData>;

}
