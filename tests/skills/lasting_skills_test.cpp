/*
 * Covers skills that stay on a fighter after the cast: what a second cast renews, what ends them,
 * and how they act on each other. Each test steps time by hand around the moment when a skill
 * should end, then reads health, modifiers or the number of end reports. Deaths are staged in the
 * middle of a skill, because ticks, reactions and pooled effects then have to stop exactly once.
 */
#include <gtest/gtest.h>

#include "battle/effects/effects.h"
#include "skills/bases/bases.h"
#include "skills/sparring.h"
#include "skills/status_effects/status_effects.h"

namespace Game::Skills {
namespace {

using enum ESkillType;

// Inherits the battle as well as the test, so the tests call its helpers directly and each starts
// with fresh fighters.
struct LastingSkills : testing::Test, Sparring {};

TEST_F(LastingSkills, ASecondBuffRenewsTheTimeAndNotTheAmount) {
  Cast(MageDamageBuff);
  Wait(1.6f);
  // The first bonus was 20, half of a damage of 40. Half of 100 would be 50, so an amount worked
  // out again would show.
  Set(Hero(), ECharacterParams::Damage, 100);
  Cast(MageDamageBuff);
  // The first cast alone would have run out during this wait. The renewed three seconds end only
  // in the next one.
  Wait(2.8f);
  EXPECT_EQ(Modifier(Hero(), ECharacterParams::Damage), 20);
  Wait(0.3f);
  EXPECT_EQ(Modifier(Hero(), ECharacterParams::Damage), 0);
}

TEST_F(LastingSkills, ASecondBurningAddsOneTickFewerThanItsDuration) {
  Cast(MageBurning);
  Wait(1.1f);
  Cast(MageBurning);
  Wait(5);
  // Four ticks of 32, where two separate burnings would deal six.
  EXPECT_EQ(HealthOf(Target()), 1000 - 4 * 32);
}

TEST_F(LastingSkills, AKillingTickEndsTheSkillOnce) {
  int ends = 0;
  const auto listening =
      Get<Executors::Bases::IPeriodicDamageController>().OnEndSkill.Subscribe([&](auto&) { ++ends; });
  // The first tick of 32 comes with the cast and kills the target, while the other enemy keeps 40
  // - 32 = 8 and falls to the second tick. The long wait then shows that neither end is reported
  // again.
  Set(Target(), ECharacterParams::Hp, 10);
  Set(Other(), ECharacterParams::Hp, 40);
  Cast(MageAoeBurning);
  EXPECT_EQ(ends, 1);
  Wait(4);
  EXPECT_EQ(ends, 2);
}

TEST_F(LastingSkills, TwoMirrorsReflectAHitOnce) {
  Cast(WarriorDamageMirror);
  Cast(WarriorDamageMirror, Target());
  BasicHit(Hero(), Target());
  EXPECT_FLOAT_EQ(HealthOf(Target()), 1000 - 64);
  // Half of the 64 comes back, less a tenth for armour: 32 x 0.9 = 28.8. The hero's own mirror
  // does not send that on, or the target would have lost more than 64.
  EXPECT_FLOAT_EQ(HealthOf(Hero()), 400 - 28.8f);
}

TEST_F(LastingSkills, ADamageAuraEndsWhenItsOwnTickKillsTheCaster) {
  Cast(WarriorDamageMirror, Target());
  // The target's mirror returns part of the aura's first tick, which is more than the 1 health
  // left here.
  Set(Hero(), ECharacterParams::Hp, 1);
  Cast(MageAoeDamageAura);
  EXPECT_FALSE(Hero().IsAlive());
  EXPECT_FALSE(Bears(Hero(), MageAoeDamageAura));
  Wait(3);
  EXPECT_EQ(HealthOf(Target()), 1000 - 32);
}

TEST_F(LastingSkills, ADeadHeroKeepsItsSkillsAndIsRestoredWhenTheyEnd) {
  Cast(PaladinDamageReduce, Target());
  Cast(WarlockSpeedReduce, Other());
  Kill(Hero());
  Kill(Target());
  // Neither the hero's death nor that of a caster takes a debuff away early; each runs for its own
  // time.
  EXPECT_EQ(ModifiersOf(*this, Hero(), 2), "Damage -20, AutoAttackCooldown -0.5");
  Wait(3.1f);
  EXPECT_EQ(ModifiersOf(*this, Hero(), 2), "");
}

TEST_F(LastingSkills, SkillHitsSpendHitBuffsButOnlyBasicHitsSplash) {
  Cast(WarriorDamageIncreaseHit);
  Cast(WarriorAoeHit);
  Cast(MageLight);
  EXPECT_EQ(HealthOf(Other()), 1000);

  for (int hit = 0; hit < 3; ++hit) BasicHit(Hero(), Target());
  // MageLight has spent one of the three hits of WarriorDamageIncreaseHit but none of
  // WarriorAoeHit. Two basic hits therefore splash at the raised damage for 24, and the third at
  // plain damage for 16.
  EXPECT_EQ(HealthOf(Other()), 1000 - 24 - 24 - 16) << "the hit that uses up the buff still splashes with it";
}

TEST_F(LastingSkills, ACountedReactionEndsUnreportedWithItsLastHit) {
  auto& reactions = Get<Executors::Bases::ISkillTakeDamageController>();
  int reports = 0;
  const auto listening = reactions.OnTakeDamage.Subscribe([&](auto&) { ++reports; });
  reactions.DoActionOnTakeDamage(Hero(), *Get<Common::Skill::ISkillModelController>().GetSkillModel(RogeHpReturn),
                                 RogeHpReturn);
  for (int hit = 0; hit < 3; ++hit) BasicHit(Target(), Hero());
  // The third hit ends the reaction instead of being reported.
  EXPECT_EQ(reports, 2);
  EXPECT_FALSE(Bears(Hero(), RogeHpReturn));
}

TEST_F(LastingSkills, AnEffectThatWasHandedOutAgainIsNotStopped) {
  Cast(MageBurning);
  auto& pool = Get<Effects::IEffectsStorage>();
  pool.DisableEffects();
  // After the pool is emptied, the effect that served the burning is free again and goes to the
  // poison on the other enemy. The target's death must therefore leave it running, and the other
  // enemy's death must stop it.
  const Effects::IEffectController* flames = pool.GetEffect(Effects::EEffectsType::Burning);
  Hero().SetTarget(&Other());
  Cast(RogePoison);

  Kill(Target());
  EXPECT_TRUE(flames->IsActive());
  Kill(Other());
  EXPECT_FALSE(flames->IsActive());
}

}
}
