/*
 * Computes particles directly from a system's age and keeps no state for single particles.
 * Activation resets the age and picks a seed, and the update advances the age and switches the
 * object off once the longest emitter has run out. Collecting works out from the age which indices
 * of an emitter could be alive, then rebuilds each from its own generator. The same particle thus
 * gets the same random values on every call.
 */
#include "platform/scene/particles.h"

#include <glm/trigonometric.hpp>

#include "platform/core/easing.h"
#include "platform/core/numbers.h"
#include "platform/scene/scene.h"

inline namespace Platform {
namespace {

/// Where an effect's object stands.
struct EffectPose {
  Vector3 Position;
  Quaternion Rotation;
  float Scale;
};

float Draw(Random& random, Spread spread) { return random.Range(spread.Min, spread.Max); }

// The index is wrapped at 1000 before it is multiplied, because a float loses the fraction of a
// degree as the angle grows.
Vector3 DirectionOf(const Emitter& emitter, int index, Random& random) {
  // Successive golden angles fill a circle evenly, however few particles there are.
  constexpr float GoldenAngle = 137.508f, Jitter = 25;
  const float turn = glm::radians(GoldenAngle * static_cast<float>(index % 1000) + random.Range(-Jitter, Jitter));
  // A flat emitter takes a rise of 0, so the level stays 1 and its ring keeps the full radius. A
  // drawn rise of 0.6 would shrink it to 0.8.
  const float rise = emitter.Directions.y == 0 ? 0 : random.Range(-1.0f, 1.0f);
  const float level = std::sqrt(1 - rise * rise);
  return Vector3(std::cos(turn) * level, rise, std::sin(turn) * level) * emitter.Directions;
}

// The smaller of two ramps wins. With FadeIn 0.2 and FadeOut 0.4, progress 0.1 gives 0.5 while
// appearing and progress 0.8 gives 0.5 while disappearing. A zero fade skips its division.
float OpacityAt(const Emitter& emitter, float progress) {
  const float appeared = emitter.FadeIn > 0 ? progress / emitter.FadeIn : 1;
  const float left = emitter.FadeOut > 0 ? (1 - progress) / emitter.FadeOut : 1;
  return Clamp01(std::min(appeared, left));
}

// The draws are taken in a fixed order, so adding or moving one changes every value drawn after
// it.
void AddParticle(std::vector<Particle>& particles, const Emitter& emitter, const EffectPose& pose, int index, float age,
                 Random random) {
  const float progress = age / Draw(random, emitter.Life);
  if (progress < 0 || progress >= 1) return;

  const Vector3 direction = Euler({0, emitter.Orbit * age, 0}) * DirectionOf(emitter, index, random);
  const float speed = Draw(random, emitter.Speed), speedLeft = std::exp(-emitter.Drag * age);
  // The distance is the integral of the decaying speed: Drag 2 at age 0.5 leaves 0.37 of the speed
  // and counts as 0.32 seconds of flight. Without drag the formula would divide by zero, and the
  // age itself is its limit.
  const float flown = emitter.Drag > 0 ? (1 - speedLeft) / emitter.Drag : age;
  const Vector3 place = emitter.Origin + direction * (Draw(random, emitter.Radius) + speed * flown) +
                        emitter.Drift * age - Axis::Up * (emitter.Gravity * age * age / 2);
  const Vector3 velocity = direction * (speed * speedLeft) + emitter.Drift - Axis::Up * (emitter.Gravity * age);
  const Vector3 base = emitter.OnGround ? Vector3(pose.Position.x, 0, pose.Position.z) : pose.Position;
  const Quaternion rotation = emitter.OnGround ? NoRotation : pose.Rotation;

  const float size = Draw(random, emitter.Size) * Lerp(1, emitter.Growth, Ease(EEase::OutCubic, progress));
  const float firstAngle = Draw(random, emitter.Angle);
  Color tint = Mix(emitter.From, emitter.To, progress);
  tint.A *= OpacityAt(emitter, progress);
  // The particle refers to the emitter instead of copying it, so the collected list must not
  // outlive the system.
  particles.push_back({emitter, base + rotation * place * pose.Scale, rotation * velocity, size * pose.Scale,
                       firstAngle + Draw(random, emitter.Spin) * age, emitter.Lift * pose.Scale, tint});
}

}

ParticleSystem::ParticleSystem(SceneObject& object, std::vector<Emitter> emitters, float seconds)
    : Component(object), _emitters(std::move(emitters)), _emitSeconds(seconds) {
  for (const Emitter& emitter : _emitters) {
    _totalSeconds = std::max(_totalSeconds, emitter.Delay + (emitter.Rate > 0 ? seconds : 0) + emitter.Life.Max);
  }
  UpdateEveryFrame(EFramePhase::Animation);
}

void ParticleSystem::OnEnable() {
  _age = 0;
  // The draw sits from bit 40 up, which leaves the low 32 bits for the particle's index and the
  // bits between for the emitter's number.
  _seed = static_cast<std::uint64_t>(Object().Scene().Looks().Range(0, 1 << 20)) << 40;
}

void ParticleSystem::Update() {
  _age += Object().Scene().Time().DeltaTime();
  if (!_isSustained && _age >= _totalSeconds) Object().SetActive(false);
}

void ParticleSystem::Collect(std::vector<Particle>& particles) const {
  const EffectPose pose{Object().Position(), Object().Rotation(), Object().WorldScale().x};
  std::uint64_t emitterSeed = _seed;
  for (const Emitter& emitter : _emitters) {
    emitterSeed += std::uint64_t{1} << 32;
    const float time = _age - emitter.Delay;
    const bool isStream = emitter.Rate > 0;
    const float lastBirth = _isSustained ? time : std::min(time, _emitSeconds);
    // Particles born more than the longest life ago are skipped. At Rate 10, a longest life of 0.5
    // and time 2, indices 15 to 20 are tried, and AddParticle drops those whose own life was
    // shorter.
    const int first = isStream ? std::max(0, TruncateToInt((time - emitter.Life.Max) * emitter.Rate)) : 0;
    const int last = isStream ? TruncateToInt(lastBirth * emitter.Rate) : emitter.Count - 1;
    for (int index = first; index <= last; ++index) {
      const float birth = isStream ? static_cast<float>(index) / emitter.Rate : 0;
      AddParticle(particles, emitter, pose, index, time - birth, Random(emitterSeed + index));
    }
  }
}

}
