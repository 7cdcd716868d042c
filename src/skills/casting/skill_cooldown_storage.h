#pragma once

#include <unordered_map>

#include "battle/characters/characters.h"
#include "skills/skills.h"

namespace Game::Skills::inline Controllers {

/// Remembers which skills each fighter has ready. The hero's flags outlast a death; an enemy's go with it.
class SkillCooldownStorage final : public ISkillCooldownStorage {
 public:
  explicit SkillCooldownStorage(Characters::ICharacterStorage& characters);

  bool GetSkillCooldownAvailable(const ICharacter& character, ESkillType skillType) const override;
  void AddSkill(const ICharacter& character, ESkillType skillType) override;
  void UpdateSkillAvailable(const ICharacter& character, ESkillType skillType, bool value) override;
  bool GetComboCooldownAvailable(const ICharacter& character, const std::vector<ESkillType>& combo) const override;

 private:
  std::unordered_map<const ICharacter*, OrderedMap<ESkillType, bool>> _available;
  Subscription _characterRemoved;
};

}
