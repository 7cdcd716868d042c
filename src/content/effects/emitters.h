#pragma once

#include "platform/scene/particles.h"

/// The pieces that effects are put together from. They are sized for a figure two units tall and start at its chest.
namespace Content::Emitters {

/// The colours by which a kind of effect is told apart.
struct Element {
  Color Light, Main, Dark;
};

inline constexpr Element Fire{Rgb(0xffd23f), Rgb(0xff6a14), Rgb(0xd8201c)};
inline constexpr Element Frost{Rgb(0x9feaff), Rgb(0x2fa4ff), Rgb(0x2a55e0)};
inline constexpr Element Storm{Rgb(0xb9d4ff), Rgb(0x5f7dff), Rgb(0x6a3fe8)};
inline constexpr Element Poison{Rgb(0xc6f53a), Rgb(0x62c71e), Rgb(0x2c7a35)};
inline constexpr Element Healing{Rgb(0x9dffb0), Rgb(0x25dd6c), Rgb(0x12a86a)};
inline constexpr Element Holy{Rgb(0xfff08a), Rgb(0xffbb14), Rgb(0xff8a0f)};
inline constexpr Element Shadow{Rgb(0xff9af0), Rgb(0xe03cdc), Rgb(0x7024c4)};
inline constexpr Element Blood{Rgb(0xff6a55), Rgb(0xf0222f), Rgb(0x99102a)};
inline constexpr Element Steel{Rgb(0xfff4c4), Rgb(0xffc04a), Rgb(0xff8a2a)};

/// The same emitter, starting later.
Emitter After(float seconds, Emitter emitter);

// Bursts.
Emitter Flash(const Element& element, float size);
Emitter Impact(const Element& element, float size);
Emitter Shockwave(const Element& element, float size);
Emitter GroundWave(const Element& element, float size);
Emitter Scorch(float size);
Emitter Sparks(const Element& element, int count, float reach);
Emitter Splinters(const Element& element, int count, float reach);
Emitter Splash(const Element& element, int count);
Emitter Twinkles(const Element& element, int count, float reach);
Emitter Billows(const Element& element, int count, float reach);
/// The bright heart of a fire's billows.
Emitter Blaze(const Element& element, int count, float reach);
Emitter Smoke(int count, float reach);
/// Shapes that race outward over the ground.
Emitter Nova(EParticleShape shape, const Element& element, float reach);
Emitter Slash(const Element& element, float angle, float spin);
/// The sweep of a blade right round the figure.
Emitter Whirl(const Element& element, float size, float height);
Emitter Bolt(const Element& element, float width, float delay);
Emitter Pillar(const Element& element, float width);
/// One large sign that pops up over the figure.
Emitter Emblem(EParticleShape shape, const Element& element);

// Streams, which go on for as long as the effect is sustained.
Emitter Flames(const Element& element);
Emitter FlameHearts(const Element& element);
Emitter Fumes(const Element& element);
Emitter Drips(const Element& element);
Emitter Rising(EParticleShape shape, const Element& element, float rate, float size);
Emitter Circling(EParticleShape shape, const Element& element, float rate, float size);
Emitter Glitter(const Element& element);
Emitter Halo(const Element& element, float size);
Emitter Barrier(const Element& element);
Emitter RuneCircle(const Element& element, float size);
Emitter Ripples(const Element& element, float size);

// Streams for things that fly along their +z.
Emitter Core(EParticleShape shape, const Element& element, float size);
Emitter Heart(const Element& element, float size);
Emitter Wake(EParticleShape shape, const Element& element, float size, float rate);

}
