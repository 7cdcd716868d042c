/*
 * Holds the tables that give a skill its look: cell colours by rarity and icons by skill.
 */
#pragma once

#include "platform/core/color.h"
#include "platform/core/ordered_map.h"
#include "platform/ui/sprite.h"
#include "progression/skill/skill_enums.h"

namespace Common::Skill::inline Settings {

using SkillCellsIconsSettingsDictionary = OrderedMap<ESkillRarity, Color>;
using SkillsIconsDictionary = OrderedMap<ESkillType, Sprite>;

/// The colour of a skill's cell by its rarity.
struct SkillCellIconsSettings {
  SkillCellsIconsSettingsDictionary SkillCells;

  // A rarity without an entry gets the table's fallback, not an error.
  Color GetCellByRarity(ESkillRarity rarity) const { return SkillCells.ValueOr(rarity); }
};

/// The icon of every skill.
struct SkillsIconsSettings {
  SkillsIconsDictionary Icons;

  Sprite GetSkillIcon(ESkillType skillType) const { return Icons.ValueOr(skillType); }
  // Adds the icon, or replaces the one already there. Models copy their icon when they are made,
  // so existing ones keep the old one.
  void SetSprite(ESkillType skillType, const Sprite& sprite) { Icons[skillType] = sprite; }
};

}
