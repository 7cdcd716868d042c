/*
 * Checks that projectiles and effects taken from their factories run for the right time and can be
 * used again. Durations are measured by waiting for a condition and comparing the seconds with a
 * small slack. One test goes through a whole ranged attack, where the damage depends on a
 * projectile's arrival.
 */
#include "battle/battle_fixture.h"
#include "battle/effects/effects.h"
#include "battle/shells/shells.h"
#include "battle/time_scale/time_scale.h"

namespace BattleTests {
namespace {

using Game::Effects::EEffectsType;
using Game::Shells::EShellType;
using Pools = BattleFixture;

TEST_F(Pools, AProjectileArrivesByTheClockWhateverBecomesOfItsTargetAndIsThenFreeAgain) {
  EnterCalmFight();
  auto& shells = Get<Game::Shells::IShellFactory>();
  auto& time = Get<Game::TimeScale::ITimeScaleController>();
  SceneObject& target = Get<Scene>().CreateObject("Target");
  target.SetPosition({0, 0, 10});

  auto& shell = shells.TakeShell(EShellType::Fireball);
  const Game::Shells::IShellController* freeAtArrival = nullptr;
  // Ten units at speed 10 make a flight of one second. The callback takes a shell at once, so it
  // gets this same one only if the shell is released before the callback runs.
  shell.Shoot(
      Vector3(0), &target, [&] { freeAtArrival = &shells.TakeShell(EShellType::Fireball); }, 10.0f);
  // A shell in flight must not be handed out a second time.
  EXPECT_NE(&shells.TakeShell(EShellType::Fireball), &shell);

  time.Pause();
  // The two seconds under the pause do not count towards the flight.
  Wait(2);
  time.Resume();
  // Neither moving the target away nor destroying it changes the arrival: 0.5 seconds pass here
  // and 0.5 remain.
  target.SetPosition({0, 0, 100});
  Wait(0.5f);
  target.Destroy();
  EXPECT_NEAR(SecondsUntil([&] { return freeAtArrival != nullptr; }), 0.5f, FrameSlack);
  EXPECT_EQ(freeAtArrival, &shell);
}

TEST_F(Pools, ARangedAttackHurtsOnArrivalAndAMissingEffectDoesNotStopIt) {
  EnterCalmFight({.Hero = ECharacterType::Archer});
  Hero().CharacterStaticData().AttackEffect = static_cast<EEffectsType>(1000);
  const float health = HealthOf(Enemy());
  Attacks().Attack(Hero(), &Enemy(), EAttackDirection::Auto);

  const float windUp = Hero().Model()[ECharacterParams::DelayBeforeAttack];
  // The extra 0.1 seconds tell the projectile's flight from the wind-up alone, so damage dealt at
  // the moment of the shot would fail.
  EXPECT_GT(SecondsUntil([&] { return HealthOf(Enemy()) < health; }), windUp + 0.1f);
}

TEST_F(Pools, ATimedEffectLastsItsLatestDurationAndAnUntimedOneEndsByItself) {
  EnterCalmFight();
  auto& effects = Get<Game::Effects::IEffectsFactory>();
  auto& timed = *effects.TakeEffect(EEffectsType::Burning);
  const auto isOver = [&] { return !timed.IsActive(); };

  timed.StartEffect(0.5f, Enemy().CharacterView());
  timed.StartEffect(2.0f, Enemy().CharacterView());
  Wait(1);
  // The new duration counts from this call: three more seconds follow, although one has already
  // passed.
  timed.UpdateEffectDuration(3);
  EXPECT_NEAR(SecondsUntil(isOver), 3, FrameSlack);

  timed.StartEffect(10.0f, Vector3(0));
  auto& untimed = *effects.TakeEffect(EEffectsType::Burning);
  untimed.StartEffect(std::nullopt, Vector3(0));
  // Stops the timed effect at once but leaves the untimed one to run out by itself.
  Get<Game::Effects::IEffectsStorage>().DisableEffects();
  EXPECT_TRUE(isOver());
  EXPECT_TRUE(untimed.IsActive());
  EXPECT_LT(SecondsUntil([&] { return !untimed.IsActive(); }), 5);
}

}
}
