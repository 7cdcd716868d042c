#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/scene/component.h"

inline namespace Platform {

enum class EParticleShape {
  Glow,
  Disc,
  Ring,
  Streak,
  Star,
  Burst,
  Puff,
  Flame,
  Drop,
  Shard,
  Plus,
  Slash,
  Skull,
  Bolt,
  Runes,
  Bubble,
  Beam,
  Chevron,
  Shield,
  Swirl,
};

enum class EParticleFacing {
  Camera,
  /// Toward the camera, with its top pointing the way it flies.
  Flight,
  /// Lying flat.
  Ground,
  /// In the plane of its object's x and y.
  Object,
};

/// A number drawn anew for each particle.
struct Spread {
  constexpr Spread(float value = 0) : Min(value), Max(value) {}
  constexpr Spread(float min, float max) : Min(min), Max(max) {}

  float Min, Max;
};

/// One kind of particle in an effect. Places and lengths are in the space of the effect's object.
struct Emitter {
  EParticleShape Shape = EParticleShape::Glow;
  EParticleFacing Facing = EParticleFacing::Camera;
  /// Particles in the one burst; ignored when there is a `Rate`.
  int Count = 1;
  /// Particles a second, for as long as the effect emits.
  float Rate = 0;
  float Delay = 0;
  Spread Life = 0.5f;

  /// The width at birth.
  Spread Size = 1;
  /// The factor on the size that is reached, quickly at first, by the end of the life.
  float Growth = 1;
  /// Height over width.
  float Stretch = 1;
  Color From, To = From;
  /// 0 covers what is behind it, 1 only adds light.
  float Additive = 0;
  /// The parts of the life spent appearing and disappearing.
  float FadeIn = 0, FadeOut = 0.4f;
  Spread Angle = 0;
  /// Degrees a second.
  Spread Spin = 0;

  /// Counts the height of `Origin` from the ground under the object.
  bool OnGround = false;
  Vector3 Origin{0};
  /// Each particle has a direction of its own, scaled by this: (1, 0, 1) makes a level ring of them.
  Vector3 Directions{1};
  /// How far from `Origin` it is born in its direction, and how fast it moves on in it.
  Spread Radius = 0, Speed = 0;
  /// How quickly `Speed` is lost, per second.
  float Drag = 0;
  Vector3 Drift{0};
  float Gravity = 0;
  /// Degrees a second about the upright through `Origin`.
  float Orbit = 0;
  /// How far it is drawn toward the camera, so that the body it is born in does not hide it.
  float Lift = 1.2f;
};

/// One particle at one moment, in the world.
struct Particle {
  const Emitter& Source;
  Vector3 Position, Velocity;
  float Size, Angle, Lift;
  Color Tint;
};

/// Shows emitters from the moment its object is activated, and deactivates the object when the last particle has gone.
/// It only keeps time: a particle is a function of that time, worked out when it is drawn.
class ParticleSystem final : public Component {
 public:
  /// `seconds` is how long the emitters with a `Rate` go on.
  ParticleSystem(SceneObject& object, std::vector<Emitter> emitters, float seconds = 0);

  /// A sustained system emits, and leaves its object active, until something else deactivates it.
  void SetSustained(bool sustained) { _isSustained = sustained; }

  /// Appends the particles alive now, in the order of the emitters.
  void Collect(std::vector<Particle>& particles) const;

 private:
  void OnEnable() override;
  void Update() override;

  std::vector<Emitter> _emitters;
  float _emitSeconds;
  float _totalSeconds = 0;
  bool _isSustained = false;
  float _age = 0;
  std::uint64_t _seed = 0;
};

}
