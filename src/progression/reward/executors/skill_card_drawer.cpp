/*
 * Draws different skills for a card reward, then a number of cards for each. Draw builds a list of
 * candidates and, for each unit, settles a rarity, narrows the candidates with OfRarity, picks one
 * and removes it. Nothing is remembered between calls, so two draws may return the same skill.
 */
#include "progression/reward/executors/skill_card_drawer.h"

#include "platform/core/lists.h"

namespace Common::Reward::Executors {

using DataProviders::SkillList;

SkillCardDrawer::SkillCardDrawer(DataProviders::ISkillProgressDataProvider& rarities,
                                 DataProviders::ISkillSelectorDataProvider& owners,
                                 DataProviders::ICharacterRoleDataProvider& roles,
                                 Character::ICharacterDataStorage& roster, Random& random)
    : _rarities(rarities), _owners(owners), _roles(roles), _roster(roster), _random(random) {}

std::vector<DrawnCards> SkillCardDrawer::Draw(const SkillPool& pool, int count) {
  SkillList candidates = pool.BoughtHeroesOnly ? SkillsOfBoughtHeroes() : EnumValues<Skill::ESkillType>();
  std::vector<DrawnCards> drawn;
  for (int unit = 0; unit < count; ++unit) {
    const Skill::ESkillRarity rarity = pool.Rarity ? *pool.Rarity : _random.Pick(_rarities.SkillRarities());
    const SkillList options = OfRarity(rarity, candidates);
    // The unit is lost, not drawn again: with a fixed rarity and two skills left in it, a count of
    // 4 gives two entries.
    if (options.empty()) continue;

    drawn.push_back({_random.Pick(options), rarity});
    // Removes every copy, so a skill listed under two heroes cannot come up twice.
    std::erase(candidates, drawn.back().Skill);
  }

  for (DrawnCards& each : drawn) {
    // Without a range for its rarity, a skill stays in the result with 0 cards.
    if (const auto* range = _rarities.GetRarityRange(each.Rarity)) each.Cards = _random.Range(range->Min, range->Max);
  }
  return drawn;
}

SkillList SkillCardDrawer::SkillsOfBoughtHeroes() const {
  SkillList skills;
  for (const Character::ECharacterType hero : _roles.Heroes()) {
    const SkillList* defaults = _owners.GetSkillsByCharacter(hero);
    if (!defaults || !_roster.IsBought(hero)) continue;

    skills.insert(skills.end(), defaults->begin(), defaults->end());
    for (const auto& [slot, alternatives] : *_owners.GetSelectorSkills(hero)) {
      skills.insert(skills.end(), alternatives.begin(), alternatives.end());
    }
  }
  return skills;
}

SkillList SkillCardDrawer::OfRarity(Skill::ESkillRarity rarity, const SkillList& candidates) const {
  SkillList options;
  if (const SkillList* listed = _rarities.GetSkillByRarity(rarity)) {
    for (const Skill::ESkillType skill : *listed) {
      // Repeats in the configured list are dropped, so they cannot weigh on the pick.
      if (Contains(candidates, skill) && !Contains(options, skill)) options.push_back(skill);
    }
  }
  return options;
}

}
