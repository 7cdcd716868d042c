/*
 * Fills the skill tables from their configs and answers the lookups that take more than a single
 * `Find`. The loaders also derive data: the weighted rarity list from the loaded weights, and the
 * defaults and alternatives from a selector table that is dropped afterwards. Lookups from a skill
 * back to its rarity or class scan those tables, so the first match wins and an unlisted skill
 * gets a fixed fallback.
 */
#include "frame/data_providers/skill_providers.h"

#include "platform/core/lists.h"

namespace Common::DataProviders::inline Controllers {

void SkillDataProvider::LoadTexts() {
  Load(Config::EConfigType::SkillsDataConfig, _skills);
  Load(Config::EConfigType::SkillsParamsConfig, _values);
}

int SkillProgressDataProvider::GetSkillUpgradeCard(Skill::ESkillType skillType, int lvl) const {
  // The lookup can miss twice: an unknown skill ends here with 0, and a known skill may still have
  // no entry for the level.
  const OrderedMap<int, int>* cards = _upgrades.SkillUpgrades.Find(skillType);
  return cards ? cards->ValueOr(lvl) : 0;
}

Skill::ESkillRarity SkillProgressDataProvider::GetSkillRarity(Skill::ESkillType skillType) const {
  for (const auto& [rarity, skills] : _upgrades.SkillRarities) {
    if (Contains(skills, skillType)) return rarity;
  }
  return Skill::ESkillRarity::Common;
}

void SkillProgressDataProvider::LoadTexts() {
  Load(Config::EConfigType::SkillProgressValuesConfig, _defaultValues);
  Load(Config::EConfigType::SkillsUpgradeConfig, _upgrades);
  Load(Config::EConfigType::SkillsUpgradeParamsConfig, _upgradeParams);
  Load(Config::EConfigType::SkillsRarityRangeConfig, _cardRanges);

  // This has to follow the loading of `_upgrades`, which holds the weights. Walking the enum
  // instead of the loaded map gives every rarity an entry, also one that the config leaves out.
  // Weights of 3 and 1 put the first rarity in the list three times and the second once.
  OrderedMap<Skill::ESkillRarity, int> weights;
  for (const auto rarity : EnumValues<Skill::ESkillRarity>()) weights[rarity] = _upgrades.Rarities.ValueOr(rarity);
  _weightedRarities = WeightedList(weights);
}

Character::ECharacterType SkillSelectorDataProvider::GetCharacterBySkill(Skill::ESkillType skillType) const {
  // The defaults of all classes are searched before any alternatives, so a skill that is one
  // class's default and another's alternative counts as the first one's.
  for (const auto& [character, skills] : _defaults) {
    if (Contains(skills, skillType)) return character;
  }
  for (const auto& [character, slots] : _alternatives) {
    for (const auto& [slot, skills] : slots) {
      if (Contains(skills, skillType)) return character;
    }
  }
  return Character::ECharacterType::Archer;
}

void SkillSelectorDataProvider::LoadTexts() {
  OrderedMap<Character::ECharacterType, SkillSelectorData> selectors;
  Load(Config::EConfigType::SkillSelectorConfig, selectors);
  for (const auto& [character, selector] : selectors) {
    SkillList& defaults = _defaults[character];
    SlotSkills& alternatives = _alternatives[character];
    for (const auto& [slot, skills] : selector.Skills) {
      // Taken before the check for emptiness, so an empty slot still gets an entry here although
      // it adds no default.
      SkillList& others = alternatives[slot];
      if (skills.empty()) continue;
      defaults.push_back(skills.front());
      // Stopping one short of `rend()` leaves out the front skill, which is the default. Skills A,
      // B, C give the default A and the alternatives C, B; a single skill gives no alternatives.
      others.assign(skills.rbegin(), skills.rend() - 1);
    }
  }
}

}
