/*
 * Synthesizes sound into a buffer of mono samples. Tones and filtered noise are added over
 * whatever a stretch of the buffer already holds, and the other methods then reshape or measure
 * the result in place. Sounds and echoes are cut at the buffer's end, so its length must include
 * time to ring out. Random draws share one generator, so the order of calls affects the samples.
 */
#include "synth/track.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Synth {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float SampleSeconds = 1.0f / SampleRate;

std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(std::lround(double{seconds} * SampleRate)); }

/// The sine of a phase counted in turns. The music needs some hundred million of them, hence the table.
float SineOfTurns(double turns) {
  // The extra entry lets step + 1 be read at step 4095. Turns must not be negative, or the index
  // would leave the table. For 1.25 turns, 5120 % 4096 gives step 1024, a quarter turn, whose sine
  // is 1.
  constexpr int Steps = 4096;
  static const auto table = [] {
    std::array<float, Steps + 1> values{};
    for (int step = 0; step <= Steps; ++step) values[step] = std::sin(2 * Pi * static_cast<float>(step) / Steps);
    return values;
  }();
  const auto whole = static_cast<std::int64_t>(turns * Steps);
  const auto step = static_cast<std::size_t>(whole % Steps);
  const auto rest = static_cast<float>(turns * Steps - static_cast<double>(whole));
  return table[step] + (table[step + 1] - table[step]) * rest;
}

/// The factor per sample that multiplies up to `bend` over `seconds`.
double GlideStep(float bend, float seconds) { return std::pow(double{bend}, SampleSeconds / double{seconds}); }

}

float Envelope::At(float time) const {
  if (time < Attack) return 0.5f - 0.5f * std::cos(Pi * time / Attack);
  // The clamp yields 0 during the hold, hence full level. Halfway through the release the level is
  // exp(-2) * 0.75, about 0.1; at the end the second factor makes it exactly 0.
  const float fall = std::clamp((time - Attack - Hold) / Release, 0.0f, 1.0f);
  return std::exp(-4 * fall) * (1 - fall * fall);
}

float NoteHertz(float note) { return 440 * std::exp2((note - 69) / 12); }

// Without the 17, seed 0 would give a zero state, which the shifts in Between can never leave.
Track::Track(float seconds, std::uint32_t seed) : _samples(SampleCount(seconds)), _random(seed * 7919 + 17) {}

void Track::Add(float start, const Tone& tone) {
  std::vector<float> levels, dampings;
  for (const Partial& partial : tone.Voice) {
    levels.push_back(partial.Level * tone.Level);
    dampings.push_back(std::exp(-partial.Damping * SampleSeconds));
  }
  const double glide = GlideStep(tone.Bend, tone.Shape.Seconds());
  double hertz = tone.Hertz, phase = 0, time = 0;
  for (float& sample : Stretch(start, tone.Shape.Seconds())) {
    float sum = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      sum += levels[i] * SineOfTurns(phase * tone.Voice[i].Ratio);
      levels[i] *= dampings[i];
    }
    sample += sum * tone.Shape.At(static_cast<float>(time));
    // Summing the phase keeps the wave continuous while the pitch moves; hertz * time would jump.
    // Partials scale this one phase, so they glide together.
    phase += hertz * (1 + tone.Vibrato * SineOfTurns(time * tone.VibratoHertz)) * SampleSeconds;
    hertz *= glide;
    time += SampleSeconds;
  }
}

void Track::Add(float start, const Noise& noise) {
  const auto glide = static_cast<float>(GlideStep(noise.Bend, noise.Shape.Seconds()));
  float hertz = noise.Hertz, band = 0, low = 0, time = 0;
  for (float& sample : Stretch(start, noise.Shape.Seconds())) {
    const float tuning = 2 * std::sin(Pi * hertz * SampleSeconds);
    // A two-stage filter: `low` must be updated first, because `band` subtracts its new value. A
    // higher Sharpness damps the band less and so narrows it.
    low += tuning * band;
    band += tuning * (Between(-1, 1) - low - band / noise.Sharpness);
    // A low or wide band passes less of the noise; this keeps `Level` comparable with a tone's.
    const float makeUp = 1.5f / std::sqrt(tuning * noise.Sharpness);
    sample += band * makeUp * noise.Level * noise.Shape.At(time);
    hertz *= glide;
    time += SampleSeconds;
  }
}

void Track::Mix(const Track& other, float level) {
  for (std::size_t i = 0; i < std::min(_samples.size(), other._samples.size()); ++i) {
    _samples[i] += other._samples[i] * level;
  }
}

void Track::Reverberate(float level, float size) {
  constexpr float Feedback = 0.78f, Brightness = 0.55f, Diffusion = 0.6f;
  std::vector<float> echo(_samples.size());
  for (const float seconds : {0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f, 0.0619f}) {
    std::vector<float> line(SampleCount(seconds * size));
    float muffled = 0;
    for (std::size_t i = 0; i < echo.size(); ++i) {
      // The slot holds what was written one line length ago. Feedback below 1 makes each pass
      // quieter, and the smoothing dulls it. `size` must leave every line at least one sample.
      float& slot = line[i % line.size()];
      muffled += (slot - muffled) * Brightness;
      echo[i] += muffled / 4;
      slot = _samples[i] + muffled * Feedback;
    }
  }
  for (const float seconds : {0.0126f, 0.005f, 0.0017f}) {
    std::vector<float> line(SampleCount(seconds * size));
    for (std::size_t i = 0; i < echo.size(); ++i) {
      float& slot = line[i % line.size()];
      const float delayed = slot;
      slot = echo[i] + delayed * Diffusion;
      // Feeding back and subtracting with the same factor smears echoes in time but leaves the
      // strength of each frequency unchanged.
      echo[i] = delayed - slot * Diffusion;
    }
  }
  for (std::size_t i = 0; i < echo.size(); ++i) _samples[i] += echo[i] * level;
}

void Track::CloseLoop(float seconds) {
  const std::size_t count = SampleCount(seconds);
  // The modulo also wraps a tail longer than the loop: with a count of 100, sample 250 lands on
  // 50.
  for (std::size_t i = count; i < _samples.size(); ++i) _samples[i % count] += _samples[i];
  _samples.resize(count);
}

void Track::FadeOut(float seconds) {
  const std::size_t count = std::min(SampleCount(seconds), _samples.size());
  for (std::size_t i = 0; i < count; ++i) {
    // Counts back from the last sample, which becomes 0; a count of 4 gives 0.75, 0.5, 0.25, 0 in
    // playing order.
    _samples[_samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
  }
}

void Track::Amplify(float factor) {
  for (float& sample : _samples) sample *= factor;
}

void Track::Limit(float ceiling) {
  constexpr float KneeShare = 0.8f;
  const float knee = KneeShare * ceiling, room = ceiling - knee;
  for (float& sample : _samples) {
    const float level = std::abs(sample);
    // The curve meets the knee at the same slope, so there is no kink. With a ceiling of 1, a
    // level of 1 becomes about 0.95.
    if (level > knee) sample = std::copysign(knee + room * std::tanh((level - knee) / room), sample);
  }
}

float Track::Between(float low, float high) {
  _random ^= _random << 13;
  _random ^= _random >> 17;
  _random ^= _random << 5;
  // Dropping 8 bits leaves 24, which a float holds exactly, so the fraction stays below 1.
  return low + (high - low) * static_cast<float>(_random >> 8) / (1 << 24);
}

float Track::Peak() const {
  float peak = 0;
  for (const float sample : _samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Track::Loudness() const {
  constexpr std::size_t Window = SampleRate / 10;
  constexpr float BassHertz = 150;
  std::vector<float> heard;
  float bass = 0;
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < _samples.size(); ++i) {
    bass += (_samples[i] - bass) * 2 * Pi * BassHertz * SampleSeconds;
    heard.push_back(_samples[i] - bass);
    energy += heard[i] * heard[i];
    if (i >= Window) energy -= heard[i - Window] * heard[i - Window];
    most = std::max(most, energy);
  }
  // Divides by the full window even for a shorter track, which therefore measures quieter.
  return static_cast<float>(std::sqrt(most / Window));
}

std::span<float> Track::Stretch(float start, float seconds) {
  // A start past the end yields an empty span. The view is valid until `_samples` is resized.
  const std::size_t first = std::min(SampleCount(start), _samples.size());
  return std::span(_samples).subspan(first, std::min(SampleCount(seconds), _samples.size() - first));
}

}
