/*
 * Checks how automatic play picks skills. Each rule is tied to one fighter and one skill and gives
 * a priority that follows health, resource or the number of engaged enemies. The executor then
 * uses the skill of the most urgent rule that is ready. The first tests read the rules directly,
 * and the last two run the executor frame by frame and compare the skills used.
 */
#include <gtest/gtest.h>

#include "skills/auto_play/auto_play_executor.h"
#include "skills/auto_play/auto_play_states.h"
#include "skills/sparring.h"

namespace Game::Skills {
namespace {

using namespace AutoPlay;
using enum ESkillType;
using Priority = EAutoPlayStatePriority;

struct AutomaticPlayer : testing::Test, Sparring {
  template <class Rule>
  std::shared_ptr<IAutoPlayState> MakeRule(ESkillType skill, ICharacter& fighter) {
    const auto rule = Game().Services().Create<Rule>();
    // A rule has no fighter or skill until this call, so it must come before any use of the rule.
    rule->SetupState(fighter, skill);
    return rule;
  }

  // Rules learn the number of enemies from this event, so they have to exist before it is raised.
  void Engage(int count) { Fighters().OnAvailableCountChange.Raise(count); }

  /// Lets the rules play for an enemy that needs no button, or for the hero, and returns what was used.
  std::vector<ESkillType> Play(ICharacter& fighter, const AutoPlayStates& rules, float seconds) {
    std::vector<ESkillType> used;
    // Listening starts before the executor does, so that the first skill is recorded too.
    const auto listening =
        Get<ISkillExecutor>().OnSkillUse.Subscribe([&](ESkillType skill, auto&) { used.push_back(skill); });
    AutoPlayExecutor executor(Get<IAutoPlayPriorityHandler>(), fighter, rules, Get<Player::IPlayerActionHandler>(),
                              Get<Random>());
    executor.StartAutoPlay();
    // One second of play is counted as 60 frames, and in each the executor acts before the game
    // steps.
    for (int frame = 0; frame < seconds * 60; ++frame) {
      executor.Execute(0);
      Step();
    }
    for (const auto& rule : rules) rule->Retreat();
    return used;
  }
};

TEST_F(AutomaticPlayer, RulesFollowHealthAndResource) {
  const auto heal = MakeRule<HealStateController>(PaladinHeal, Hero());
  const auto healMore = MakeRule<HealMoreStateController>(WarlockLifeExchange, Hero());
  const auto energy = MakeRule<EnergyStateController>(MageMannaRegen, Hero());
  EXPECT_EQ(heal->StatePriority(), Priority::Low) << "until the health changes";

  // The two healing rules mirror each other, and exactly 500 health counts for both. The energy
  // rule shares the first expectation: 20 is still low, 20.1 is not.
  for (const auto& [health, resource, wounded, sound] : {std::tuple{499.f, 20.f, Priority::Medium, Priority::Low},
                                                         {501, 20.1f, Priority::Low, Priority::Medium},
                                                         {500, 0, Priority::Medium, Priority::Medium}}) {
    Set(Hero(), ECharacterParams::Hp, health);
    Set(Hero(), ECharacterParams::Resource, resource);
    EXPECT_EQ(heal->StatePriority(), wounded) << health;
    EXPECT_EQ(healMore->StatePriority(), sound) << health;
    EXPECT_EQ(energy->StatePriority(), wounded) << resource;
  }
}

TEST_F(AutomaticPlayer, AreaRulesFollowTheEngagedEnemiesForTheHeroAlone) {
  const auto full = MakeRule<AoeStateFull>(MageStorm, Hero());
  const auto crowd = MakeRule<AoeStateMediumLow>(ArcherSplitShot, Hero());
  const auto opponents = MakeRule<AoeStateFull>(MageStorm, Target());
  std::string seen;
  for (const int count : {1, 2, 3, 4, 3, 2, 1, 0}) {
    Engage(count);
    seen += {EnumName(full->StatePriority())[0], EnumName(crowd->StatePriority())[0], ' '};
  }
  // Each pair holds the initials of the two priorities. The full rule is High from 3 enemies and
  // Medium at 2, while the crowd rule reaches Medium only at 3.
  EXPECT_EQ(seen, "LL ML HM HM HM ML LL LL ");
  // The same events reached this rule's skill, but its fighter is not the hero.
  EXPECT_EQ(opponents->StatePriority(), Priority::None);
}

TEST_F(AutomaticPlayer, NeedsOneMoreThanTheCost) {
  const auto rule = MakeRule<MediumStateController>(MageLight, Hero());
  Set(Hero(), ECharacterParams::Resource, 10.5f);
  // The resource must reach 11, and a fraction above 10 is not rounded up.
  EXPECT_FALSE(rule->CheckTransition());
  Set(Hero(), ECharacterParams::Resource, 11);
  EXPECT_TRUE(rule->CheckTransition());
}

TEST_F(AutomaticPlayer, AlternatesBetweenEqualSkillsAndSkipsUnwantedOnes) {
  Set(Target(), ECharacterParams::Resource, 100);
  const auto used =
      Play(Target(),
           {MakeRule<MediumStateController>(MageLight, Target()), MakeRule<MediumStateController>(RogeBurst, Target()),
            MakeRule<HealStateController>(PaladinHeal, Target())},
           9);
  // The size has to hold before the next line reads the first two entries.
  ASSERT_EQ(used.size(), 4u);
  // Either skill may come first, so the expected order is built from what was drawn. The healing
  // rule stays Low because no health changes, and its skill is not used.
  EXPECT_EQ(used, (std::vector{used[0], used[0] == MageLight ? RogeBurst : MageLight, used[0], used[1]}));
}

TEST_F(AutomaticPlayer, PrefersAnUrgentSkillUnlessItIsCoolingDown) {
  const AutoPlayStates rules{MakeRule<MediumStateController>(MageLight, Hero()),
                             MakeRule<AoeStateFull>(MageStorm, Hero())};
  // Three enemies raise MageStorm to High, above the Medium of MageLight. Once it has been used it
  // cools down, and MageLight gets its turn.
  Engage(3);
  EXPECT_EQ(Play(Hero(), rules, 3), (std::vector{MageStorm, MageLight}));
}

}
}
