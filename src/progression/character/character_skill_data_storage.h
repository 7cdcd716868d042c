/*
 * Declares the skill store that serves both gameplay, through its reads and SelectSkill, and
 * start-up, through HasData and SetupData. The saved table lives in the RecordStorage base, and
 * the defaults are looked up in the configuration on each read.
 */
#pragma once

#include "frame/data_providers/skill_data.h"
#include "frame/data_storage/record_storage.h"
#include "platform/core/random.h"
#include "progression/character/character_initialize.h"

namespace Common::Character::inline Controllers {

/// Keeps each hero's skill choices. The configuration answers for every hero or slot that has none saved.
class CharacterSkillDataStorage final : public ICharacterSkillDataStorage,
                                        public ICharacterSkillDataStorageInitialize,
                                        public DataStorage::RecordStorage<CharacterSkillsTable> {
 public:
  CharacterSkillDataStorage(DataProviders::ISkillSelectorDataProvider& configured, Random& random);

  Loadout GetCharacterSkills(ECharacterType character) const override;
  SkillAlternatives GetSkillSelector(ECharacterType character) const override;
  void SelectSkill(ECharacterType characterType, Skill::ESkillType selectedSkill, int slot) override;
  // Draws from the configured options and neither reads nor writes the record.
  Loadout GetRandomCharacterSkills(ECharacterType character) override;

  bool HasData() const override { return HasRecord(); }
  void SetupData(CharacterSkillsTable data) override;

 private:
  // Returned by value, so callers can overwrite slots in their own copy.
  Loadout DefaultSkills(ECharacterType character) const;
  SkillAlternatives DefaultAlternatives(ECharacterType character) const;

  DataProviders::ISkillSelectorDataProvider& _configured;
  // Used by the random loadout alone.
  Random& _random;
};

}
