/*
 * Keeps the skill configuration in maps and serves it by key. In each provider the private
 * `LoadTexts` fills the members and the public const getters read them. A pointer from a getter
 * leads into the provider's own map and is null when the key is absent, so it must be checked and
 * not outlive the provider. Two of the providers also keep data derived at loading, which has to
 * be rebuilt whenever its source changes.
 */
#pragma once

#include "frame/data_providers/data_provider.h"
#include "frame/data_providers/skill_data.h"

namespace Common::DataProviders::inline Controllers {

/// What each skill shows and costs, and its base numbers.
class SkillDataProvider final : public ISkillDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  const SkillValues* GetSkillValues(Skill::ESkillType skillType) const override { return _values.Find(skillType); }
  const SkillData* GetSkillData(Skill::ESkillType skillType) const override { return _skills.Find(skillType); }

 private:
  void LoadTexts() override;

  // This table and `_values` come from separate configs, so a skill found in one may be missing
  // from the other, and each pointer needs its own check.
  OrderedMap<Skill::ESkillType, SkillData> _skills;
  OrderedMap<Skill::ESkillType, SkillValues> _values;
};

/// How skills are upgraded, and how their cards are drawn.
class SkillProgressDataProvider final : public ISkillProgressDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  const Skill::SkillProgressTable& DefaultValues() const override { return _defaultValues; }
  int GetSkillUpgradeCard(Skill::ESkillType skillType, int lvl) const override;
  const std::vector<Skill::ESkillRarity>& SkillRarities() const override { return _weightedRarities; }
  // Reads the map from rarity to skills inside `_upgrades`. The getter `SkillRarities` does not
  // return that map, despite the shared name, but the weighted list.
  const SkillList* GetSkillByRarity(Skill::ESkillRarity rarity) const override {
    return _upgrades.SkillRarities.Find(rarity);
  }
  const SkillValues* GetSkillUpgradeParams(Skill::ESkillType type) const override { return _upgradeParams.Find(type); }
  const SkillRangeData* GetRarityRange(Skill::ESkillRarity rarity) const override { return _cardRanges.Find(rarity); }
  Skill::ESkillRarity GetSkillRarity(Skill::ESkillType skillType) const override;

 private:
  void LoadTexts() override;

  Skill::SkillProgressTable _defaultValues;
  // Holds the card costs, the skills of each rarity and the weights from which `_weightedRarities`
  // is built.
  SkillUpgradeData _upgrades;
  OrderedMap<Skill::ESkillType, SkillValues> _upgradeParams;
  OrderedMap<Skill::ESkillRarity, SkillRangeData> _cardRanges;
  // Repeats make an even pick from this list a weighted one: with weights 3 and 1, the first
  // rarity fills three of four places.
  std::vector<Skill::ESkillRarity> _weightedRarities;
};

/// Splits each hero class's skills into its defaults and their alternatives.
class SkillSelectorDataProvider final : public ISkillSelectorDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  const SlotSkills* GetSelectorSkills(Character::ECharacterType character) const override {
    return _alternatives.Find(character);
  }
  const SkillList* GetDefaultSkills(Character::ECharacterType character) const override {
    return _defaults.Find(character);
  }
  Character::ECharacterType GetCharacterBySkill(Skill::ESkillType skillType) const override;
  const SkillList* GetSkillsByCharacter(Character::ECharacterType characterType) const override {
    return GetDefaultSkills(characterType);
  }

 private:
  void LoadTexts() override;

  // Holds one skill for each slot that is not empty, without the slot's number. If the middle one
  // of three slots is empty, the second default belongs to the third slot.
  OrderedMap<Character::ECharacterType, SkillList> _defaults;
  // Keeps the slot numbers. A slot with one skill or none has an empty list here, so an entry does
  // not prove that there is a choice.
  OrderedMap<Character::ECharacterType, SlotSkills> _alternatives;
};

}
