/*
 * A palette of particle emitters from which effects are put together. Each function fills in an
 * Emitter and returns it by value, so callers can adjust their copy freely; fields that are not
 * named keep their defaults. Emitters with a Rate are streams, while the others go off once.
 * Colours come from the element, which lets one recipe serve fire, frost or poison. Several
 * recipes start from another one and override parts of it, so a change to Billows, Flames, Splash,
 * GroundWave or Core also reaches those built on them. Designated initializers must stay in the
 * order in which Emitter declares its fields.
 */
#include "content/effects/emitters.h"

namespace Content::Emitters {
namespace {

using enum EParticleShape;
using Face = EParticleFacing;

// Angles are in degrees; a full circle hides the fact that copies share one shape.
constexpr Spread AnyAngle{0, 360};
// Without a y part, particles spread out sideways only and form a ring instead of a ball.
const Vector3 Level{1, 0, 1};
/// Clear of the road's stones.
const Vector3 JustAboveGround{0, 0.09f, 0};

// A spread about a typical value, a little wider upwards: 10 gives 7 to 12.5.
Spread Around(float value) { return {0.7f * value, 1.25f * value}; }

// Overwrites the facing, origin and lift of whatever it is given, so a recipe that is wrapped in
// this cannot choose its own.
Emitter LaidOnGround(Emitter emitter) {
  emitter.Facing = Face::Ground;
  emitter.OnGround = true;
  emitter.Origin = JustAboveGround;
  emitter.Lift = 0;
  return emitter;
}

}

// clang-format off

Emitter After(float seconds, Emitter emitter) {
  // Adds to the delay instead of replacing it, so an emitter that already waits keeps its place:
  // Smoke, which waits 0.1 seconds, starts at 0.3 after a further 0.2.
  emitter.Delay += seconds;
  return emitter;
}

Emitter Flash(const Element& element, float size) {
  // Size is where a particle starts and Growth is the factor by which it ends up larger. The size
  // asked for is the final one: 0.6 * 1.7 is about 1.
  return {.Shape = Glow, .Life = 0.28f, .Size = size * 0.6f, .Growth = 1.7f, .From = element.Light, .To = element.Main,
          .Additive = 0.45f, .FadeOut = 0.8f};
}

Emitter Impact(const Element& element, float size) {
  // Starts small and more than doubles in 0.18 seconds, 0.45 * 2.2 being about 1, which gives the
  // blow its punch.
  return {.Shape = Burst, .Life = 0.18f, .Size = size * 0.45f, .Growth = 2.2f,
          .From = Mix(element.Light, element.Main, 0.6f), .To = element.Main, .Angle = AnyAngle};
}

Emitter Shockwave(const Element& element, float size) {
  // Size / 4 and Growth 4 belong together: change one without the other and the ring no longer
  // ends at the size asked for.
  return {.Shape = Ring, .Life = 0.34f, .Size = size / 4, .Growth = 4, .From = element.Light, .To = element.Main,
          .FadeOut = 0.7f};
}

Emitter GroundWave(const Element& element, float size) {
  // As with Shockwave, the division by 5 and the growth by 5 cancel out, so the wave ends at the
  // given size.
  return LaidOnGround({.Shape = Ring, .Life = 0.6f, .Size = size / 5, .Growth = 5, .From = element.Main,
                       .To = element.Light, .FadeOut = 0.6f});
}

Emitter Scorch(float size) {
  return LaidOnGround({.Shape = Puff, .Life = 1.1f, .Size = size * 0.7f, .Growth = 1.4f, .From = Rgb(0x2a1612, 0.4f),
                       .FadeOut = 0.7f, .Angle = AnyAngle});
}

Emitter Sparks(const Element& element, int count, float reach) {
  // Reach sets the speed, not a distance: 1.25 gives a typical 7.5 and a spread of 5.25 to 9.375.
  // The sparks point along their flight, which is what makes the stretched shape read as a streak.
  return {.Shape = Streak, .Facing = Face::Flight, .Count = count, .Life = {0.3f, 0.48f}, .Size = {0.24f, 0.34f},
          .Growth = 0.55f, .Stretch = 2.6f, .From = element.Main, .To = element.Dark, .Radius = 0.25f,
          .Speed = Around(reach * 6), .Drag = 5.5f, .Gravity = 2};
}

Emitter Splinters(const Element& element, int count, float reach) {
  return {.Shape = Shard, .Facing = Face::Flight, .Count = count, .Life = {0.4f, 0.6f}, .Size = {0.55f, 0.85f},
          .Growth = 0.7f, .From = element.Main, .Radius = 0.2f, .Speed = Around(reach * 5), .Drag = 5, .Gravity = 3};
}

Emitter Splash(const Element& element, int count) {
  // The upward drift gives the drops a start against a gravity much stronger than that of the
  // sparks, so they rise briefly and then fall.
  return {.Shape = Drop, .Facing = Face::Flight, .Count = count, .Life = {0.4f, 0.6f}, .Size = {0.3f, 0.48f},
          .From = element.Main, .To = element.Dark, .FadeOut = 0.2f, .Radius = 0.2f, .Speed = {1.8f, 3.2f}, .Drag = 1,
          .Drift = {0, 2.4f, 0}, .Gravity = 13};
}

Emitter Twinkles(const Element& element, int count, float reach) {
  return {.Shape = Star, .Count = count, .Life = {0.45f, 0.8f}, .Size = {0.6f, 0.95f}, .Growth = 0.5f,
          .From = element.Main, .Spin = {-140, 140}, .Radius = 0.2f, .Speed = Around(reach * 5), .Drag = 5,
          .Drift = {0, 0.4f, 0}};
}

Emitter Billows(const Element& element, int count, float reach) {
  // The wide range of speeds, from 2.5 to 6 times the reach, leaves some puffs near the middle
  // while others fly out, so the cloud is filled and not hollow.
  return {.Shape = Puff, .Count = count, .Life = {0.38f, 0.62f}, .Size = Around(reach * 0.55f), .Growth = 1.9f,
          .From = Mix(element.Light, element.Main, 0.6f), .To = element.Main, .Angle = {-30, 30}, .Spin = {-60, 60},
          .Radius = 0.1f, .Speed = {reach * 2.5f, reach * 6}, .Drag = 6.5f, .Drift = {0, 0.8f, 0}};
}

Emitter Blaze(const Element& element, int count, float reach) {
  // Three quarters of the reach makes the puffs both smaller and slower than the billows, so they
  // stay in the middle as a bright core. Their shorter life, 0.45 seconds at most against 0.62,
  // lets the core die first.
  Emitter blaze = Billows(element, count, reach * 0.75f);
  blaze.From = Mix(element.Light, Color(), 0.55f);
  blaze.To = element.Light;
  blaze.Life = {0.3f, 0.45f};
  return blaze;
}

Emitter Smoke(int count, float reach) {
  // With the delay, the last of the smoke fades between 0.7 and 1 second after the start, when
  // billows, which live for 0.62 at most, are gone.
  return {.Shape = Puff, .Count = count, .Delay = 0.1f, .Life = {0.6f, 0.9f}, .Size = Around(reach * 0.55f),
          .Growth = 1.8f, .From = Rgb(0x54424a, 0.75f), .To = Rgb(0x7d7684, 0.5f), .FadeIn = 0.15f, .FadeOut = 0.6f,
          .Angle = {-30, 30}, .Radius = reach * 0.4f, .Speed = Around(reach * 2), .Drag = 4, .Drift = {0, 1.3f, 0}};
}

Emitter Nova(EParticleShape shape, const Element& element, float reach) {
  // Level directions and a narrow range of speeds keep the shapes together in one widening ring,
  // and the small angles keep them nearly upright.
  return {.Shape = shape, .Count = 21, .Life = {0.5f, 0.7f}, .Size = {0.6f, 0.9f}, .Growth = 1.45f,
          .From = Mix(element.Light, element.Main, 0.5f), .To = element.Main, .Angle = {-14, 14}, .OnGround = true,
          .Origin = {0, 0.45f, 0}, .Directions = Level, .Radius = 0.4f, .Speed = {reach * 4.3f, reach * 4.8f},
          .Drag = 5, .Lift = 0.4f};
}

Emitter Slash(const Element& element, float angle, float spin) {
  // The shape is written in full because plain Slash also names this function. At a spin of 330
  // degrees a second, the blade sweeps about 119 degrees in its life of 0.36.
  return {.Shape = EParticleShape::Slash, .Life = 0.36f, .Size = 2.6f, .Growth = 1.3f, .Stretch = 0.7f,
          .From = element.Main, .To = element.Dark, .FadeIn = 0.08f, .Angle = angle, .Spin = spin,
          .Origin = {0, -0.4f, 0}, .Lift = 1.6f};
}

Emitter Whirl(const Element& element, float size, float height) {
  // Spinning at 1000 degrees a second for 0.55 seconds makes about one and a half turns.
  return {.Shape = Swirl, .Facing = Face::Ground, .Life = 0.55f, .Size = size * 0.7f, .Growth = 1.45f,
          .From = element.Main, .To = element.Dark, .FadeIn = 0.1f, .Angle = AnyAngle, .Spin = 1000,
          .Origin = {0, height, 0}, .Lift = 0};
}

Emitter Bolt(const Element& element, float width, float delay) {
  // The height that brings its lower end to the chest, as a camera that looks down on it sees it.
  const float height = width * 2.25f;
  // Stretch multiplies the height, so a bolt of width 1 is 4 tall. Its centre is at 2.25, which
  // puts the lower end 0.25 above the middle of the effect. The shape needs its full name here
  // too.
  return {.Shape = EParticleShape::Bolt, .Delay = delay, .Life = 0.17f, .Size = width, .Stretch = 4,
          .From = element.Main, .FadeOut = 0.3f, .Angle = {-2, 2}, .Origin = {0, height, 0}};
}

Emitter Pillar(const Element& element, float width) {
  // Dividing by the width cancels it out, so a pillar is 3.8 tall however wide it is. The origin
  // at half of that stands its foot on the ground; change the two together.
  return {.Shape = Beam, .Life = 0.75f, .Size = width, .Stretch = 3.8f / width, .From = element.Main.WithAlpha(0.55f),
          .Additive = 0.15f, .FadeIn = 0.15f, .FadeOut = 0.7f, .OnGround = true, .Origin = {0, 1.9f, 0}};
}

Emitter Emblem(EParticleShape shape, const Element& element) {
  // Swells from 0.5 to 1.15 as it floats up, and fades only in the last third or so of its life,
  // so that the sign can be read.
  return {.Shape = shape, .Life = 0.85f, .Size = 0.5f, .Growth = 2.3f, .From = element.Main, .FadeIn = 0.08f,
          .FadeOut = 0.3f, .Origin = {0, 0.3f, 0}, .Drift = {0, 1, 0}, .Lift = 1.8f};
}

Emitter Flames(const Element& element) {
  // Negative gravity makes the flames rise faster and faster. At 18 a second and a life of 0.5 to
  // 0.8, about a dozen burn at once.
  return {.Shape = Flame, .Rate = 18, .Life = {0.5f, 0.8f}, .Size = {1.2f, 1.6f}, .Growth = 0.5f, .From = element.Main,
          .To = element.Dark, .FadeIn = 0.12f, .Angle = {-12, 12}, .Origin = {0, -0.45f, 0}, .Directions = {1, 0.4f, 1},
          .Radius = {0.6f, 0.95f}, .Drift = {0, 1.5f, 0}, .Gravity = -2.5f, .Lift = 0.7f};
}

Emitter FlameHearts(const Element& element) {
  // Smaller, brighter flames in the same places and with the same motion as the outer ones, at
  // half the rate. They must be listed after Flames to show on top.
  Emitter hearts = Flames(element);
  hearts.Rate = 9;
  hearts.Size = {0.75f, 1};
  hearts.From = element.Light;
  hearts.To = element.Main;
  return hearts;
}

Emitter Fumes(const Element& element) {
  // Starts low in a ring around the fighter and slowly circles while it rises, so the cloud seems
  // to churn.
  return {.Shape = Puff, .Rate = 10, .Life = {0.8f, 1.1f}, .Size = {0.5f, 0.7f}, .Growth = 1.7f,
          .From = element.Light.WithAlpha(0.8f), .To = element.Main.WithAlpha(0.7f), .FadeIn = 0.2f, .FadeOut = 0.55f,
          .Angle = {-30, 30}, .Origin = {0, -0.65f, 0}, .Directions = Level, .Radius = {0.75f, 1},
          .Drift = {0, 0.8f, 0}, .Orbit = 50, .Lift = 0.4f};
}

Emitter Drips(const Element& element) {
  // A count of 0 removes the burst, and the rate turns the splash into a steady trickle with
  // slower drops.
  Emitter drips = Splash(element, 0);
  drips.Rate = 11;
  drips.Speed = {1.6f, 2.6f};
  return drips;
}

Emitter Rising(EParticleShape shape, const Element& element, float rate, float size) {
  // Shapes start in a ring about 1 from the middle and gather speed upwards, since the gravity is
  // negative.
  return {.Shape = shape, .Rate = rate, .Life = {0.7f, 0.95f}, .Size = Around(size), .From = element.Main,
          .FadeIn = 0.15f, .FadeOut = 0.3f, .OnGround = true, .Origin = {0, 0.4f, 0}, .Directions = Level,
          .Radius = {0.85f, 1.15f}, .Drift = {0, 1.6f, 0}, .Gravity = -1.5f, .Lift = 0.5f};
}

Emitter Circling(EParticleShape shape, const Element& element, float rate, float size) {
  // A fixed radius and life keep the shapes on one shared path; rate times life gives how many are
  // seen, so 6 a second makes six or seven.
  return {.Shape = shape, .Rate = rate, .Life = 1.1f, .Size = size, .From = element.Main, .FadeIn = 0.15f,
          .FadeOut = 0.25f, .Origin = {0, -0.3f, 0}, .Directions = Level, .Radius = 1.2f, .Drift = {0, 0.6f, 0},
          .Orbit = 200, .Lift = 0.2f};
}

Emitter Glitter(const Element& element) {
  // Directions with a y part scatter the stars all around the body, and each one more than doubles
  // in size as it twinkles.
  return {.Shape = Star, .Rate = 16, .Life = {0.45f, 0.7f}, .Size = {0.25f, 0.38f}, .Growth = 2.3f,
          .From = element.Main, .FadeIn = 0.15f, .Spin = {-70, 70}, .Directions = {1, 1.3f, 1},
          .Radius = {0.75f, 1.25f}, .Drift = {0, 0.5f, 0}};
}

// A steady shape is a stream of copies that fade into one another, so that it also fades out when the stream ends.

Emitter Halo(const Element& element, float size) {
  // A new copy comes every 0.4 seconds and spends 0.4 fading in and 0.4 fading out. One therefore
  // fades in exactly while the one before it fades out, and the glow stays even. Rate, life and
  // fades have to be changed together.
  return {.Shape = Glow, .Rate = 2.5f, .Life = 0.8f, .Size = size, .From = element.Main.WithAlpha(0.4f),
          .Additive = 0.5f, .FadeIn = 0.5f, .FadeOut = 0.5f, .Lift = -0.3f};
}

Emitter Barrier(const Element& element) {
  // Copies come every third of a second and live for 0.6, so the next bubble is there before the
  // last has faded.
  return {.Shape = Bubble, .Rate = 3, .Life = 0.6f, .Size = 3, .From = element.Main, .FadeIn = 0.25f, .FadeOut = 0.45f,
          .Lift = 1.5f};
}

Emitter RuneCircle(const Element& element, float size) {
  // Each copy has turned by one point of the star when the next appears, so they lie exactly on one another.
  constexpr float Rate = 2, StarPoint = 60;
  // Copies are half a second apart and turn by 120 degrees a second, which makes the 60 degrees of
  // one point. A life of 0.9 leaves 0.4 seconds of overlap for the change from one to the next.
  return LaidOnGround({.Shape = Runes, .Rate = Rate, .Life = 0.9f, .Size = size, .From = element.Main, .FadeIn = 0.2f,
                       .FadeOut = 0.35f, .Spin = StarPoint * Rate});
}

Emitter Ripples(const Element& element, float size) {
  // Giving the single wave a rate turns it into a stream. Rings start about 0.7 seconds apart and
  // live for 1, so a new one sets out before the last is gone.
  Emitter ripples = GroundWave(element, size);
  ripples.Rate = 1.4f;
  ripples.Life = 1;
  return ripples;
}

Emitter Core(EParticleShape shape, const Element& element, float size) {
  // Only a glow is made translucent and partly additive; solid shapes keep full opacity and get
  // some lift instead.
  const bool isGlow = shape == Glow;
  // With 20 copies a second that live for 0.1, about two overlap at any time. Their random angles
  // and slightly different sizes make the core flicker.
  return {.Shape = shape, .Rate = 20, .Life = 0.1f, .Size = {0.92f * size, 1.08f * size},
          .From = element.Main.WithAlpha(isGlow ? 0.45f : 1), .Additive = isGlow ? 0.4f : 0, .Angle = AnyAngle,
          .Lift = isGlow ? 0 : 0.4f};
}

Emitter Heart(const Element& element, float size) {
  // Disc takes the solid branch in Core, so this centre is opaque. It is only recoloured to the
  // lightest shade.
  Emitter heart = Core(Disc, element, size);
  heart.From = element.Light;
  return heart;
}

Emitter Wake(EParticleShape shape, const Element& element, float size, float rate) {
  // Puffs and stars look the same whichever way they fly, so they face the camera; other shapes
  // are turned along their flight. The trail starts half a size behind and drifts towards negative
  // z, so whatever carries it has to travel along its own positive z.
  return {.Shape = shape, .Facing = shape == Puff || shape == Star ? Face::Camera : Face::Flight, .Rate = rate,
          .Life = {0.22f, 0.36f}, .Size = {0.9f * size, 1.3f * size}, .Growth = 0.45f,
          .From = Mix(element.Light, element.Main, 0.4f), .To = element.Main, .Origin = {0, 0, -0.5f * size},
          .Radius = size * 0.15f, .Speed = {0.3f, 1}, .Drift = {0, 0, -6}, .Lift = -0.4f};
}

// clang-format on

}
