/*
 * Follows a single use of a skill from the start of the cast to its end: when it commits, what it
 * costs, and what happens if someone dies or the conditions change while the caster waits. `Begin`
 * starts a cast and leaves the test to step through the wait, whereas after `Cast` the tests look
 * at the result directly. The fixture writes commits and ends into one text, so a test can check
 * their order and number in one comparison.
 */
#include <gtest/gtest.h>

#include "battle/state_machine/state_machine.h"
#include "platform/core/texts.h"
#include "progression/skill/skill_model.h"
#include "skills/sparring.h"

namespace Game::Skills {
namespace {

using enum ESkillType;

/// Notes the commits and the ends of casts.
struct SkillUse : testing::Test, Sparring {
  SkillUse() {
    Listening += Get<ISkillExecutor>().OnSkillUse.Subscribe(
        [this](ESkillType skill, auto&) { Heard += Format("used {0};", skill); });
    Listening += Get<IEndSkillHandler>().OnEndSkillCast.Subscribe(
        [this](ESkillType skill, auto&) { Heard += Format("ended {0};", skill); });
  }

  // Cooldowns are kept per fighter and skill, so the same skill can be ready for one and not for
  // another.
  bool IsReady(const ICharacter& fighter, ESkillType skill) {
    return Get<ISkillCooldownStorage>().GetSkillCooldownAvailable(fighter, skill);
  }

  std::string Heard;
  // Declared after `Heard` and so destroyed before it, as the handlers write into that text.
  Subscriptions Listening;
};

TEST_F(SkillUse, HoldsTheCasterUntilItActsAndEndsHalfASecondLater) {
  Begin(MageLight, Hero());
  // Comes while the hero is held by the first cast and is dropped, which is why it leaves no trace
  // in the text below.
  Begin(PaladinHeal, Hero());
  Wait(0.3f);
  EXPECT_FALSE(IsFreeToAct(*this, Hero()));
  EXPECT_EQ(Heard, "");

  Wait(0.5f);
  EXPECT_TRUE(IsFreeToAct(*this, Hero()));
  EXPECT_EQ(Heard, "used MageLight;");
  Wait(0.2f);
  EXPECT_EQ(Heard, "used MageLight;ended MageLight;");
}

TEST_F(SkillUse, ThatIsGivenUpCostsNothingButRestartsTheAttackCountdown) {
  // WarriorArmor has nothing to add to an armour of 50, so it is given up. The attack countdown,
  // almost over at 0.1, goes back to a full 1.
  Set(Hero(), ECharacterParams::Armor, 50);
  Set(Hero(), ECharacterParams::AutoAttackCooldown, 0.1f);
  Cast(WarriorArmor);
  EXPECT_EQ(Hero().Model()[ECharacterParams::AutoAttackCooldown], 1);

  Begin(MageLight, Hero());
  // With both enemies dead, the cast under way and those in the loop find nobody to act on. They
  // are given up without a cooldown or a cost.
  Kill(Target());
  Kill(Other());
  Wait(0.5f);
  for (const ESkillType skill : {RogeBurst, ArcherFastShot, ArcherAoeArrows, MageAoeLight, PaladinDamageReduce}) {
    Cast(skill);
    EXPECT_TRUE(IsReady(Hero(), skill));
  }
  EXPECT_EQ(Heard.find("used"), std::string::npos) << Heard;
  EXPECT_EQ(ResourceOf(Hero()), 60);

  Cast(PaladinLightWave);
  // The hero still had the whole 60 before this cast, which costs 10.
  EXPECT_EQ(ResourceOf(Hero()), 50) << "an unguarded area skill is paid for even if it hits nobody";
}

TEST_F(SkillUse, ByAnEnemyHitsTheHeroAndCoolsDownOnItsOwn) {
  Cast(MageLight, Target());
  // Half of the enemy's damage of 30, less a tenth for armour: 15 x 0.9 = 13.5.
  EXPECT_FLOAT_EQ(HealthOf(Hero()), 400 - 13.5f);
  EXPECT_TRUE(IsReady(Hero(), MageLight));
  // The two waits lie on either side of a cooldown of five seconds.
  Wait(4.9f);
  EXPECT_FALSE(IsReady(Target(), MageLight));
  Wait(0.2f);
  EXPECT_TRUE(IsReady(Target(), MageLight));
}

TEST_F(SkillUse, WithoutAModelIsDroppedBeforeAnythingIsLocked) {
  // Leaves the enemies with no skill models at all.
  Get<Common::Skill::ISkillModelController>().SetupEnemySkills({});
  Begin(MageLight, Target());
  EXPECT_TRUE(IsFreeToAct(*this, Target()));
  Wait(1);
  EXPECT_EQ(Heard, "");
}

TEST_F(SkillUse, NeverHealsTheDead) {
  for (const ESkillType skill :
       {PaladinHeal, PaladinHealBurst, WarlockLifeSteal, ArcherArrowRecovery, WarriorResourceExchange}) {
    // Gives the hero its health back after the death in the previous round.
    Set(Hero(), ECharacterParams::Hp, 400);
    Begin(skill, Hero());
    Kill(Hero());
    Wait(1.5f);
    EXPECT_EQ(HealthOf(Hero()), 0) << EnumName(skill);
  }

  // The hit of 27 kills a hero with 5 health, and the half that the skill would return must not
  // bring it back.
  Set(Hero(), ECharacterParams::Hp, 5);
  Cast(RogeHpReturn);
  BasicHit(Target(), Hero());
  EXPECT_EQ(HealthOf(Hero()), 0);
}

TEST_F(SkillUse, NeverDrainsTheCasterThroughArmourAboveAHundred) {
  // Armour above 100 would turn damage negative. A heal taken as a share of it would then cost the
  // caster health.
  Set(Target(), ECharacterParams::Armor, 150);
  Set(Other(), ECharacterParams::Armor, 150);
  for (const ESkillType skill : {PaladinHealBurst, ArcherArrowRecovery, WarlockAoeBurstHeal}) {
    Cast(skill);
    Wait(1);
    EXPECT_EQ(HealthOf(Hero()), 400) << EnumName(skill);
  }
}

TEST_F(SkillUse, ByACasterWhoFallsDuringTheWaitActsAndLeavesItDying) {
  Begin(MageLight, Target());
  Kill(Target());
  Wait(0.5f);
  EXPECT_FLOAT_EQ(HealthOf(Hero()), 400 - 13.5f);
  using namespace Systems::AI::StateMachine;
  // The end of the cast must not put a dead fighter back into another state.
  EXPECT_EQ(Get<IStateMachineStorage>().GetMachineByCharacter(Target())->CurrentState(), ECharacterState::Die);
}

TEST_F(SkillUse, WithoutEffectsStillDealsItsDamage) {
  using Effects::EEffectsType;
  // A model with no effects but still with a shell, because some of the skills below shoot. Its
  // numbers are copied from MageLight.
  const Common::DataProviders::SkillData bare{
      .EffectType = EEffectsType::None, .EnemyEffectType = EEffectsType::None, .ShellType = Shells::EShellType::Arrow};
  Common::Skill::SkillModel model(bare, nullptr, {});
  for (const auto& [param, value] :
       Get<Common::Skill::ISkillModelController>().GetSkillModel(MageLight)->SkillParams()) {
    model.SetupParam(param, value);
  }
  // The order matters: WarriorAoeHit comes first, so that the three arrows of ArcherFastShot spend
  // its hits and splash 16 each. MageStorm then takes 16 and the aura 3 x 32 from both enemies.
  for (const ESkillType skill : {WarriorAoeHit, ArcherFastShot, MageStorm, MageAoeDamageAura}) {
    ControllerOf(skill).Execute(Hero(), model, nullptr, nullptr);
    Wait(4);
  }
  EXPECT_EQ(HealthOf(Target()), 1000 - 3 * 32 - 16 - 3 * 32);
  EXPECT_EQ(HealthOf(Other()), 1000 - 3 * 16 - 16 - 3 * 32) << "each arrow splashes";
}

TEST_F(SkillUse, ExchangesNeverLeaveTheCasterWithoutHealth) {
  Begin(WarlockLifeExchange, Hero());
  // The exchange costs 200, which the hero had at the start of the cast but can no longer spare.
  // It is checked again at the moment of acting and given up.
  Set(Hero(), ECharacterParams::Hp, 200);
  Wait(0.5f);
  EXPECT_EQ(HealthOf(Hero()), 200);
  EXPECT_EQ(ResourceOf(Hero()), 60);

  Set(Hero(), ECharacterParams::Hp, 0.4f);
  Set(Hero(), ECharacterParams::Resource, 0);
  Cast(WarriorResourceExchange);
  // Even with no resource to exchange, the health of 0.4 is brought up to the least amount of 1.
  EXPECT_EQ(HealthOf(Hero()), 1);
}

TEST_F(SkillUse, RapidFireEndsOnceWhenEitherSideDies) {
  Begin(ArcherFastShot, Hero());
  Kill(Target());
  EXPECT_TRUE(IsFreeToAct(*this, Hero()));
  Wait(2);
  EXPECT_EQ(Heard, "used ArcherFastShot;ended ArcherFastShot;");

  Heard.clear();
  // The first target is dead, so the second volley needs a new one.
  Hero().SetTarget(&Other());
  Begin(ArcherFastShot, Hero());
  Wait(0.2f);
  Kill(Hero());
  Wait(2);
  EXPECT_EQ(HealthOf(Other()), 1000 - 32) << "only the arrow that had left";
  EXPECT_EQ(Heard, "used ArcherFastShot;ended ArcherFastShot;");
}

}
}
