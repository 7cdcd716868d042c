/*
 * Fights whole duels in the hero fight scene with randomly drawn skills, and checks that both
 * sides come out with no modifier and free to act. Each draw equips the hero before the scene is
 * loaded, then waits for an opponent and skips one already met. The duels of a test share one set
 * of casters, so the check that both sides use skills covers them together.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/random.h"
#include "skills/records/records.h"
#include "skills/sparring.h"

namespace Game::Skills {
namespace {

using Common::Character::ECharacterType;

// Adds the skill already in the slot to the choices, so that the draw may also keep it. The drawn
// skill gets its random progress before it is selected.
void EquipAtRandom(TestBattle& game, ECharacterType hero, Random& random) {
  auto& loadouts = game.Get<Common::Character::ICharacterSkillDataStorage>();
  for (auto [slot, skills] : loadouts.GetSkillSelector(hero)) {
    skills.push_back(loadouts.GetCharacterSkills(hero)[slot]);
    const ESkillType skill = random.Pick(skills);
    game.Get<Common::Skill::ISkillsProgressStorage>().UpdateSkillProgress(skill, random.Range(1, 4), 0);
    loadouts.SelectSkill(hero, skill, slot);
  }
}

/// Runs until the fighter bears no skill, however long they last. A buff that counts hits is given one every frame.
void OutlastSkills(TestBattle& game, ICharacter& fighter, ICharacter& other) {
  // Null if no models are kept for the fighter, which counts as bearing none. The pointer is taken
  // once and read again at each check, so it follows the skills as they end.
  const GameSkillModels* borne = game.Get<ISkillModelStorage>().GetSkillModels(fighter);
  auto& hits = game.Get<Attack::ITakeDamageController>().OnCharacterTakeDamage;
  game.Until(
      [&] {
        hits.Raise(Attack::EAttackDirection::Auto, fighter, other, false);
        return !borne || borne->empty();
      },
      "its skills have ended", 120);
}

void FightToTheEnd(TestBattle& game, std::set<Characters::ECharacterTeam>& casters) {
  game.UntilPhase(WorldState::EWorldState::Battle);
  ICharacter& hero = game.Hero();
  ICharacter& opponent = game.Enemy();
  // The subscription has to stay in scope while the battle runs; the lambda writes into the
  // caller's set.
  const auto listening = game.Get<ISkillExecutor>().OnSkillUse.Subscribe(
      [&](auto, ICharacter& caster) { casters.insert(caster.CharacterStaticData().Team); });

  game.Until([&] { return !hero.IsAlive() || !opponent.IsAlive(); }, "one of the two falls", 300);
  // The casts and projectiles under way land, and a fallen opponent is cleared away.
  game.Wait(4);

  OutlastSkills(game, hero, opponent);
  OutlastSkills(game, opponent, hero);

  for (const ICharacter* fighter : game.Fighters().AllCharacters()) {
    EXPECT_EQ(ModifiersOf(game, *fighter), "");
    EXPECT_TRUE(IsFreeToAct(game, *fighter));
  }
}

using Duels = testing::TestWithParam<ECharacterType>;

TEST_P(Duels, AgainstEveryHeroEndWithNothingLeftOver) {
  TestBattle game;
  // Seeding with the hero's own number repeats the same picks for that hero in every run.
  Random random(static_cast<int>(GetParam()));
  game.Enter({.Hero = GetParam()});

  std::set<ECharacterType> opponents;
  std::set<Characters::ECharacterTeam> casters;
  for (int draw = 0; draw < 100 && opponents.size() < 6; ++draw) {
    EquipAtRandom(game, GetParam(), random);
    game.Get<ISceneLoader>().LoadScene("HeroFightScene");
    game.Step();
    game.Until([&] { return game.Get<Characters::IHeroSpawn>().CharacterType().has_value(); }, "an opponent is drawn");
    const ECharacterType opponent = *game.Get<Characters::IHeroSpawn>().CharacterType();
    // A repeated opponent uses up a draw without a fight. The limit of 100 keeps the loop finite
    // if some opponent does not turn up.
    if (!opponents.insert(opponent).second) continue;
    SCOPED_TRACE("against " + EnumName(opponent));
    FightToTheEnd(game, casters);
  }
  EXPECT_EQ(opponents.size(), 6u);
  EXPECT_EQ(casters.size(), 2u) << "both sides use skills";
}

INSTANTIATE_TEST_SUITE_P(Skills, Duels,
                         testing::Values(ECharacterType::Archer, ECharacterType::Paladin, ECharacterType::Mage,
                                         ECharacterType::Warrior, ECharacterType::Warlock, ECharacterType::Roge),
                         [](const auto& each) { return EnumName(each.param); });

}
}
