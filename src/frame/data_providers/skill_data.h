#pragma once

#include <vector>

#include "battle/effects/effects_enums.h"
#include "battle/shells/shells_enums.h"
#include "frame/sound/sound_enums.h"
#include "platform/core/interface.h"
#include "platform/core/ordered_map.h"
#include "platform/core/record.h"
#include "progression/character/character_enums.h"
#include "progression/skill/skill_enums.h"
#include "progression/skill/skill_progress_data.h"

namespace Common::DataProviders {

inline namespace Data {

using SkillList = std::vector<Skill::ESkillType>;
using SkillValues = OrderedMap<Skill::ESkillParamsType, float>;
/// Skills by the position of their slot in a hero's loadout.
using SlotSkills = OrderedMap<int, SkillList>;

/// What a skill shows and costs.
struct SkillData {
  /// Shown on the user.
  Game::Effects::EEffectsType EffectType{};
  /// Shown on the enemies that the skill reaches.
  Game::Effects::EEffectsType EnemyEffectType{};
  Game::Shells::EShellType ShellType{};
  Common::Sound::ESound Sound{};
  float Manacost = 0;
  /// Seconds of game time.
  float Cooldown = 0;

  RECORD_FIELDS(EffectType, EnemyEffectType, ShellType, Sound, Manacost, Cooldown);
};

struct SkillUpgradeData {
  /// The weight of each rarity in a card reward of random rarity.
  OrderedMap<Skill::ESkillRarity, int> Rarities;
  /// For each skill, the cards needed to reach each level.
  OrderedMap<Skill::ESkillType, OrderedMap<int, int>> SkillUpgrades;
  OrderedMap<Skill::ESkillRarity, SkillList> SkillRarities;

  RECORD_FIELDS(Rarities, SkillUpgrades, SkillRarities);
};

/// The number of cards in one reward, from `Min` to below `Max`.
struct SkillRangeData {
  int Min = 0;
  int Max = 0;

  CONSTRUCTOR_FIELDS(Min, Max);
};

/// The skills that a hero class offers. The first of each slot is its default.
struct SkillSelectorData {
  SlotSkills Skills;

  RECORD_FIELDS(Skills);
};

}

inline namespace Interfaces {

/// Null stands for a skill that is not configured.
struct ISkillDataProvider : Interface {
  /// The skill's numbers at level 1.
  virtual const SkillValues* GetSkillValues(Skill::ESkillType skillType) const = 0;
  virtual const SkillData* GetSkillData(Skill::ESkillType skillType) const = 0;
};

/// Skill levels, cards and rarities. Null and 0 stand for what is not configured.
struct ISkillProgressDataProvider : Interface {
  /// Every skill's level and cards at the first start.
  virtual const Skill::SkillProgressTable& DefaultValues() const = 0;
  /// The cards needed to reach the level.
  virtual int GetSkillUpgradeCard(Skill::ESkillType skillType, int lvl) const = 0;
  /// Each rarity as many times as its weight.
  virtual const std::vector<Skill::ESkillRarity>& SkillRarities() const = 0;
  virtual const SkillList* GetSkillByRarity(Skill::ESkillRarity rarity) const = 0;
  /// What each level above the first adds to the skill's numbers.
  virtual const SkillValues* GetSkillUpgradeParams(Skill::ESkillType type) const = 0;
  virtual const SkillRangeData* GetRarityRange(Skill::ESkillRarity rarity) const = 0;
  /// The first rarity that lists the skill, or `Common`.
  virtual Skill::ESkillRarity GetSkillRarity(Skill::ESkillType skillType) const = 0;
};

/// Which skills belong to which hero class. Null stands for a class that is not configured.
struct ISkillSelectorDataProvider : Interface {
  /// Each slot's alternatives to its default, last written first.
  virtual const SlotSkills* GetSelectorSkills(Character::ECharacterType character) const = 0;
  virtual const SkillList* GetDefaultSkills(Character::ECharacterType character) const = 0;
  /// The class that has the skill as a default or as an alternative; `Archer` when none has.
  virtual Character::ECharacterType GetCharacterBySkill(Skill::ESkillType skillType) const = 0;
  /// The same as `GetDefaultSkills`: the alternatives are not included.
  virtual const SkillList* GetSkillsByCharacter(Character::ECharacterType characterType) const = 0;
};

}

}
