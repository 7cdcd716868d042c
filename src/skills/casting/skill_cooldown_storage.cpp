/*
 * Keeps a ready flag per fighter and skill, where a missing flag counts as ready. AddSkill creates
 * the flag as false and UpdateSkillAvailable changes it later, but never creates one, so a
 * cooldown that ends after its enemy was removed leaves no entry behind.
 */
#include "skills/casting/skill_cooldown_storage.h"

#include <algorithm>

namespace Game::Skills::inline Controllers {

SkillCooldownStorage::SkillCooldownStorage(Characters::ICharacterStorage& characters)
    : _characterRemoved(characters.OnCharacterRemoved.Subscribe([this](ICharacter& character) {
        // The key is an address, which a later enemy could reuse and so inherit these flags.
        if (character.IsEnemy()) _available.erase(&character);
      })) {}

bool SkillCooldownStorage::GetSkillCooldownAvailable(const ICharacter& character, ESkillType skillType) const {
  const auto flags = _available.find(&character);
  return flags == _available.end() || flags->second.ValueOr(skillType, true);
}

void SkillCooldownStorage::AddSkill(const ICharacter& character, ESkillType skillType) {
  _available[&character][skillType] = false;
}

void SkillCooldownStorage::UpdateSkillAvailable(const ICharacter& character, ESkillType skillType, bool value) {
  const auto flags = _available.find(&character);
  if (flags != _available.end() && flags->second.Contains(skillType)) flags->second[skillType] = value;
}

bool SkillCooldownStorage::GetComboCooldownAvailable(const ICharacter& character,
                                                     const std::vector<ESkillType>& combo) const {
  // An empty combo counts as available.
  return std::ranges::all_of(combo, [&](ESkillType skill) { return GetSkillCooldownAvailable(character, skill); });
}

}
