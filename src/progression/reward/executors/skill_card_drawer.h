#pragma once

#include <optional>
#include <vector>

#include "frame/data_providers/character_data.h"
#include "frame/data_providers/skill_data.h"
#include "platform/core/random.h"
#include "progression/character/character.h"

namespace Common::Reward::Executors {

/// Which skills a reward of skill cards may pick.
struct SkillPool {
  bool BoughtHeroesOnly;
  /// Drawn for each skill, by the configured weights, when there is none.
  std::optional<Skill::ESkillRarity> Rarity{};
};

struct DrawnCards {
  Skill::ESkillType Skill;
  Skill::ESkillRarity Rarity;
  int Cards = 0;
};

/// Picks the skills of a card reward, and the number of cards of each.
class SkillCardDrawer final {
 public:
  SkillCardDrawer(DataProviders::ISkillProgressDataProvider& rarities,
                  DataProviders::ISkillSelectorDataProvider& owners, DataProviders::ICharacterRoleDataProvider& roles,
                  Character::ICharacterDataStorage& roster, Random& random);

  /// Up to `count` different skills: a unit whose rarity has no skill left is skipped.
  std::vector<DrawnCards> Draw(const SkillPool& pool, int count);

 private:
  DataProviders::SkillList SkillsOfBoughtHeroes() const;
  DataProviders::SkillList OfRarity(Skill::ESkillRarity rarity, const DataProviders::SkillList& candidates) const;

  DataProviders::ISkillProgressDataProvider& _rarities;
  DataProviders::ISkillSelectorDataProvider& _owners;
  DataProviders::ICharacterRoleDataProvider& _roles;
  Character::ICharacterDataStorage& _roster;
  Random& _random;
};

}
