#pragma once

#include "progression/character/character.h"
#include "skills/skills.h"

namespace Game::Skills::Executors {

/// How a skill's `PercentageValue` turns into the change of a parameter. Modifiers never count toward the base.
enum class EMeasure {
  /// That share of the bearer's current value.
  OfCurrent,
  /// That share of the value the bearer was created with.
  OfDefault,
  /// That share of the value the caster was created with.
  OfCastersDefault,
  /// That many points.
  Points,
  /// What the bearer lacks to that many points.
  UpToPoints,
  /// What the bearer lacks to a certain chance, whatever the percentage.
  UpToCertainty,
};

/// A parameter that a buff raises or a debuff lowers, and by how much.
struct Amount {
  ECharacterParams Param;
  EMeasure Measure;

  float For(const ICharacter& bearer, const ICharacter& caster, const ISkillModel& model) const;
};

using Amounts = std::vector<Amount>;

Common::Character::ParamTable Measure(const Amounts& amounts, const ICharacter& bearer, const ICharacter& caster,
                                      const ISkillModel& model);

inline constexpr Amount DamageShare{ECharacterParams::Damage, EMeasure::OfCurrent};
/// The modifier is taken off the attack interval, so a buff quickens and a debuff slows.
inline constexpr Amount PaceShare{ECharacterParams::AutoAttackCooldown, EMeasure::OfDefault};
inline constexpr Amount HpRegenShare{ECharacterParams::HpRegen, EMeasure::OfDefault};
inline constexpr Amount ResourceRegenShare{ECharacterParams::ResourceRegen, EMeasure::OfCurrent};
inline constexpr Amount ArmorPoints{ECharacterParams::Armor, EMeasure::Points};
inline constexpr Amount DodgePoints{ECharacterParams::DodgeChance, EMeasure::Points};
inline constexpr Amount CertainCrit{ECharacterParams::CritChance, EMeasure::UpToCertainty};

}
