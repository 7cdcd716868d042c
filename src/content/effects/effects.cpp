/*
 * Turns each kind of effect into a recipe that furnishes an empty scene object with particles.
 * EffectsTable stores one function for each kind; when such a function is called, it asks
 * EmittersOf for the list of emitters and hands it to a new particle system. Nothing is built
 * while the table is filled, and each call makes its own emitters, so effects of one kind share no
 * state. To add a kind, give it a case in EmittersOf; the table picks it up from the enum.
 */
#include "content/effects/effects.h"

#include "content/effects/emitters.h"

namespace Content {

using Game::Effects::EEffectsType;

namespace {

/// How long an effect's streams run when it is shown without a duration.
constexpr float StreamSeconds = 0.6f;

/// What is listed later is drawn on top.
std::vector<Emitter> EmittersOf(EEffectsType type) {
  using namespace Emitters;
  using Shape = EParticleShape;
  // The three auras differ only in colours and in the shape that rises from the ring. All of their
  // emitters are streams, so an aura lasts as long as it is shown.
  const auto aura = [](const Element& element, Shape mote) {
    return std::vector{RuneCircle(element, 3.2f), Ripples(element, 4.4f), Rising(mote, element, 7, 0.46f)};
  };
  // A side of 1 or -1 mirrors the swing: the blade starts at 10 degrees and turns by -330 a
  // second, or starts at -10 and turns by 330. The impact and sparks wait 0.05 seconds for the
  // blade to get going.
  const auto cut = [](const Element& element, float side) {
    return std::vector{Slash(element, 10 * side, -330 * side), After(0.05f, Impact(element, 1.2f)),
                       After(0.05f, Sparks(element, 7, 1.1f))};
  };
  switch (type) {
    case EEffectsType::Hit: return {Sparks(Steel, 7, 1.25f), Impact(Steel, 1.8f)};
    case EEffectsType::Explosion:
      // Smoke comes first so that the fire covers it; it is seen once the fire has burnt out.
      return {Smoke(3, 1),       Flash(Fire, 2.4f),     Billows(Fire, 7, 1),
              Blaze(Fire, 4, 1), Sparks(Fire, 9, 1.7f), Impact(Fire, 2)};
    case EEffectsType::ExplosionMeteor:
      // The layers of a plain explosion at a larger scale, but with a scorch mark and a wave on
      // the ground in place of the flash.
      return {Scorch(2.8f),         GroundWave(Fire, 4.6f), Smoke(3, 1.4f), Billows(Fire, 8, 1.4f),
              Blaze(Fire, 4, 1.4f), Sparks(Fire, 14, 2.4f), Impact(Fire, 3)};
    case EEffectsType::Burning:
      // Streams only, with no opening burst, since a fighter may go on burning for a long time.
      return {Halo(Fire, 2.4f), Flames(Fire), FlameHearts(Fire), Rising(Shape::Disc, Fire, 7, 0.13f)};
    case EEffectsType::NovaFire:
      return {GroundWave(Fire, 4.8f), Flash(Fire, 2.6f), Nova(Shape::Flame, Fire, 1.8f), Sparks(Fire, 8, 1.5f)};
    // The impact and the splash happen once at the start; only the drips go on for as long as the
    // effect is shown.
    case EEffectsType::Bleeding: return {Impact(Blood, 1.3f), Splash(Blood, 8), Drips(Blood)};
    case EEffectsType::CloudExplosionGreen:
      return {GroundWave(Poison, 3.2f), Fumes(Poison), Billows(Poison, 7, 1.05f), Blaze(Poison, 4, 1),
              Rising(Shape::Bubble, Poison, 12, 0.35f)};
    case EEffectsType::CloudExplosionGreenSkull:
      return {Fumes(Poison), Billows(Poison, 6, 0.85f), Rising(Shape::Skull, Poison, 2, 0.75f),
              Emblem(Shape::Skull, Poison)};
    case EEffectsType::MagicBuffBlue:
      return {GroundWave(Frost, 3), Pillar(Frost, 2.6f), Rising(Shape::Chevron, Frost, 15, 0.68f)};
    case EEffectsType::MagicBuffGreen:
      return {GroundWave(Healing, 3), Pillar(Healing, 2.6f), Rising(Shape::Plus, Healing, 15, 0.58f)};
    case EEffectsType::MagicEnchantYellow:
      return {RuneCircle(Holy, 2.7f), Pillar(Holy, 2.6f), Rising(Shape::Chevron, Holy, 6, 0.62f),
              Circling(Shape::Star, Holy, 6, 0.7f)};
    case EEffectsType::LightningStrike:
      // The second, thinner bolt is delayed by 0.17 seconds, which is just how long the first one
      // lives, so the two flicker in turn.
      return {Scorch(1.6f),          GroundWave(Storm, 3),    Flash(Storm, 3.2f), Bolt(Storm, 1.3f, 0),
              Bolt(Storm, 1, 0.17f), Sparks(Storm, 10, 1.5f), Impact(Storm, 1.8f)};
    case EEffectsType::MagicNovaBlue:
      return {GroundWave(Frost, 6), After(0.12f, GroundWave(Frost, 4.2f)), Flash(Frost, 3),
              Nova(Shape::Shard, Frost, 2.2f), Twinkles(Frost, 8, 1.5f)};
    case EEffectsType::ExplosionGreen:
      return {Flash(Poison, 2.4f), Billows(Poison, 6, 0.75f), Splash(Poison, 11), Impact(Poison, 1.7f)};
    case EEffectsType::ExplosionBulletPink:
      return {Flash(Shadow, 2.4f), Shockwave(Shadow, 2.2f), Twinkles(Shadow, 8, 1.2f), Impact(Shadow, 1.5f)};
    case EEffectsType::ExplosionNovaSmallBlue:
      return {Flash(Frost, 2.4f), Shockwave(Frost, 2.3f), Splinters(Frost, 9, 1.2f), Impact(Frost, 1.4f)};
    case EEffectsType::SwordSpinRed:
      return {Whirl(Blood, 4, -0.3f), After(0.1f, Whirl(Blood, 3, 0.2f)), After(0.1f, Sparks(Blood, 10, 2))};
    case EEffectsType::SwordSlashRed: return cut(Blood, 1);
    case EEffectsType::SwordSlashYellow: return cut(Holy, -1);
    case EEffectsType::ItemSparklePink: return {Halo(Shadow, 2.6f), Twinkles(Shadow, 5, 1), Glitter(Shadow)};
    case EEffectsType::ItemSparkleYellow: return {Halo(Holy, 2.6f), Twinkles(Holy, 5, 1), Glitter(Holy)};
    case EEffectsType::ShieldBlue:
      // At 2.7 shields a second that live for 1.1 seconds, about three are circling at any time.
      return {GroundWave(Frost, 3), Barrier(Frost), Circling(Shape::Shield, Frost, 2.7f, 0.6f),
              Emblem(Shape::Shield, Frost)};
    case EEffectsType::MagicAuraBlue: return aura(Frost, Shape::Shard);
    case EEffectsType::MagicAuraGreen: return aura(Healing, Shape::Disc);
    case EEffectsType::MagicAuraYellow: return aura(Holy, Shape::Star);
    // There is no default case, so that a compiler which checks switches over enums can point out
    // a kind that was forgotten here.
    case EEffectsType::None: break;
  }
  return {};
}

}

Game::Effects::EffectsSettings EffectsTable() {
  Game::Effects::EffectsSettings settings;
  for (const EEffectsType type : EnumValues<EEffectsType>()) {
    // None gets no entry, so whoever looks up a kind in the table must deal with None first.
    if (type == EEffectsType::None) continue;
    // The type is captured by value, because the function is called long after the loop variable
    // is gone.
    settings.Effects[type] = [type](SceneObject& root) -> Game::Effects::EffectView& {
      root.SetName(EnumName(type));
      // The object is hidden before it gets its parts, and nothing here shows it again: that is up
      // to the caller.
      root.SetActive(false);
      root.Add<ParticleSystem>(EmittersOf(type), StreamSeconds);
      return root.Add<Game::Effects::EffectView>(Game::Effects::EffectParts{});
    };
  }
  return settings;
}

}
