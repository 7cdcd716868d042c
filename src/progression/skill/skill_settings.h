#pragma once

#include "platform/core/color.h"
#include "platform/core/ordered_map.h"
#include "platform/ui/sprite.h"
#include "progression/skill/skill_enums.h"

namespace Common::Skill::inline Settings {

/// The colour of a skill's cell by its rarity.
struct SkillCellIconsSettings {
  OrderedMap<ESkillRarity, Color> SkillCells;

  Color GetCellByRarity(ESkillRarity rarity) const { return SkillCells.ValueOr(rarity); }
};

struct SkillsIconsSettings {
  OrderedMap<ESkillType, Sprite> Icons;

  Sprite GetSkillIcon(ESkillType skillType) const { return Icons.ValueOr(skillType); }
  void SetSprite(ESkillType skillType, const Sprite& sprite) { Icons[skillType] = sprite; }
};

}
