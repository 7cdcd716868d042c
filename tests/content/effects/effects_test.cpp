/*
 * Runs the templates of effects and shells in small scenes and checks what they show and when they
 * stop. Each case instantiates one template, which must start inactive, switches it on and lets
 * the scene run for a given time before looking at particles or trail points. A one-shot effect
 * has to switch itself off, while a sustained effect and a shell must stay on until told
 * otherwise.
 */
#include "content/effects/effects.h"

#include <gtest/gtest.h>

#include "content/effects/shells.h"
#include "platform/scene/particles.h"
#include "support/running_scene.h"

namespace {

using Game::Effects::EEffectsType;
using Game::Shells::EShellType;

// Counts by collecting into a fresh list, so the result is the number at this moment. The effect
// must have a ParticleSystem, as the pointer is used unchecked.
std::size_t ParticlesOf(const SceneObject& effect) {
  std::vector<Particle> particles;
  effect.Get<ParticleSystem>()->Collect(particles);
  return particles.size();
}

SceneObject& MakeEffect(Scene& scene, EEffectsType type) {
  return scene.Instantiate(Content::EffectsTable().Effects.At(type)).Object();
}

// Uses each effect twice, because an effect that works only the first time could not be used
// again.
TEST(EffectTemplates, EachShowsSomethingAndSwitchesItselfOffEveryTimeItIsUsed) {
  for (const EEffectsType type : EnumValues<EEffectsType>()) {
    if (type == EEffectsType::None) continue;
    SCOPED_TRACE(EnumName(type));
    Scene scene;
    SceneObject& effect = MakeEffect(scene, type);
    for (int use = 0; use < 2; ++use) {
      // In the second pass this shows that the effect went off by itself within the 2.1 seconds of
      // the first.
      ASSERT_FALSE(effect.ActiveSelf());
      effect.SetActive(true);
      RunScene(scene, 0.1f);
      EXPECT_GT(ParticlesOf(effect), 0u);
      RunScene(scene, 2);
    }
  }
}

TEST(EffectTemplates, ThoseOfLastingSkillsStayInSightWithoutPilingUp) {
  using enum EEffectsType;
  for (const EEffectsType type : {Burning, Bleeding, CloudExplosionGreenSkull, ShieldBlue, MagicEnchantYellow,
                                  ItemSparklePink, MagicAuraBlue, MagicAuraGreen, MagicAuraYellow}) {
    SCOPED_TRACE(EnumName(type));
    Scene scene;
    SceneObject& effect = MakeEffect(scene, type);
    // Set before the effect is switched on, so it is sustained from its first moment.
    effect.Get<ParticleSystem>()->SetSustained(true);
    effect.SetActive(true);
    // Far longer than a one-shot effect may last, so a particle count that keeps growing would
    // pass the limit of 60.
    RunScene(scene, 20);
    EXPECT_TRUE(effect.ActiveSelf());
    EXPECT_GT(ParticlesOf(effect), 0u);
    EXPECT_LT(ParticlesOf(effect), 60u);
  }
}

TEST(ShellTemplates, EachStaysInFlightAndLeavesATrailThatEndsWithTheFlight) {
  const Game::Shells::ShellSettings settings = Content::ShellTable();
  for (const EShellType type : EnumValues<EShellType>()) {
    if (type == EShellType::None) continue;
    SCOPED_TRACE(EnumName(type));
    Scene scene;
    SceneObject& shell = scene.Instantiate(settings.Shells.At(type).ShellView).Object();
    ASSERT_FALSE(shell.ActiveSelf());
    shell.SetActive(true);
    for (int frame = 0; frame < 120; ++frame) {
      // Moves one unit per frame for 120 frames, which is two seconds at 60 units per second. The
      // last position is z = 119.
      shell.SetPosition({0, 0, frame});
      RunScene(scene, 1.0f / 60);
    }
    // A reference and not a copy, so the last check sees the list after the shell is switched off.
    const auto& trail = shell.Get<TrailRenderer>()->Points();
    ASSERT_TRUE(shell.ActiveSelf());
    ASSERT_GT(trail.size(), 2u);
    // The front point is the oldest. Being beyond 90 at the end, it is less than 29 frames old, so
    // the trail drops its tail within about half a second.
    EXPECT_GT(trail.front().Position.z, 90);
    shell.SetActive(false);
    EXPECT_TRUE(trail.empty());
  }
}

}
