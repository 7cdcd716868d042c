/*
 * Feeds the limiter with a quiet tone and with an overloaded mix of real game sounds, and compares
 * what comes out with what went in. Samples are interleaved stereo, so a frame is two entries and
 * frame counts are doubled to get positions. `Limit` passes the data on in blocks, as an audio
 * callback would, and overwrites it, which is why the tests keep a copy of the input.
 */
#include "platform/device/peak_limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "content/sounds/sounds.h"
#include "support/clip_samples.h"

namespace {

using namespace Common::Sound;

constexpr int Rate = 44100;
constexpr float Ceiling = 0.89f;
constexpr std::size_t CallbackFrames = 1024;

/// Interleaved stereo, from -1 to 1; a mono clip sounds on both sides, as the mixer plays it.
std::vector<float> StereoOf(const AudioClip& clip) {
  const ClipSamples read = ReadClip(clip);
  std::vector<float> samples;
  for (const float sample : read.Samples) samples.insert(samples.end(), read.Channels == 1 ? 2 : 1, sample);
  return samples;
}

// Blocks hold 1024 frames or 2048 samples, and the last may be shorter: 11025 frames make ten full
// blocks and one of 785. The limiter carries its state from block to block, so a fresh one is
// needed for each signal.
void Limit(PeakLimiter& limiter, std::vector<float>& samples) {
  for (std::size_t first = 0; first < samples.size(); first += 2 * CallbackFrames) {
    limiter.Process(std::span(samples).subspan(first, std::min(2 * CallbackFrames, samples.size() - first)));
  }
}

float PeakOf(const std::vector<float>& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Compares a sample with the one two places back, its predecessor on the same side. A sudden jump
// in gain would show here as a larger step.
float LargestStep(const std::vector<float>& samples) {
  float step = 0;
  for (std::size_t i = 2; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 2]));
  return step;
}

TEST(PeakLimiter, PassesWhatStaysUnderTheCeilingOnlyDelayed) {
  std::vector<float> sine;
  for (int frame = 0; frame < Rate / 4; ++frame) {
    // The peak of 0.85 stays below the ceiling of 0.89, so the samples must come through
    // unchanged. The right side is the left one inverted, which would reveal swapped sides.
    const float sample = 0.85f * std::sin(2 * std::numbers::pi_v<float> * 440 * static_cast<float>(frame) / Rate);
    sine.insert(sine.end(), {sample, -sample});
  }
  PeakLimiter limiter(2, Rate, Ceiling);
  std::vector<float> limited = sine;
  Limit(limiter, limited);
  // `Delay` counts frames. The final `delay` samples of the input are still inside the limiter, so
  // the comparison stops before them.
  const std::size_t delay = 2 * limiter.Delay();
  ASSERT_GT(delay, 0);
  for (std::size_t i = 0; i + delay < sine.size(); ++i) ASSERT_FLOAT_EQ(limited[i + delay], sine[i]) << i;
}

TEST(PeakLimiter, TurnsDownTenHitsThatLandTogetherOverTheMusicWithoutClippingThem) {
  // Of ten requests in one frame, each take of a sound plays once and the others wait, as the sound controller
  // rules; a fireball lands with them.
  const SoundSettings settings = Content::SoundTable();
  const MusicData& music = settings.Music.At(EMusic::Tavern);
  std::vector<float> mix = StereoOf(*music.Clip);
  // Two samples per frame at this rate make one second; shorter music is filled up with silence.
  mix.resize(2 * Rate);
  for (float& sample : mix) sample *= music.Volume;
  // The music alone, kept for the comparison at the end.
  const std::vector<float> quiet = mix;
  for (const ESound sound : {ESound::Hit, ESound::FireballExplosion}) {
    for (const AudioClip* clip : settings.GetSoundData(sound)->Clips) {
      const std::vector<float> samples = StereoOf(*clip);
      for (std::size_t i = 0; i < std::min(samples.size(), mix.size()); ++i) {
        mix[i] += samples[i] * settings.GetClipVolume(*clip);
      }
    }
  }
  // Guards the test itself: a mix that did not exceed full scale would prove nothing.
  ASSERT_GT(PeakOf(mix), 1) << "the burst would clip unlimited";

  PeakLimiter limiter(2, Rate, Ceiling);
  std::vector<float> limited = mix;
  Limit(limiter, limited);
  EXPECT_LE(PeakOf(limited), Ceiling * 1.0001f);
  // The lower bound, about 0.846, keeps the limiter from passing the test by turning everything
  // down too far.
  EXPECT_GT(PeakOf(limited), Ceiling * 0.95f);
  EXPECT_LE(LargestStep(limited), LargestStep(mix));

  // It has let go again by the time the burst has died away.
  std::vector<float> tail(limited.end() - Rate / 2, limited.end());
  // The last Rate / 2 samples are a quarter of a second. The output lags behind the input, so the
  // matching stretch of music lies that much earlier.
  std::vector<float> alone(quiet.end() - Rate / 2 - 2 * limiter.Delay(), quiet.end() - 2 * limiter.Delay());
  EXPECT_NEAR(PeakOf(tail), PeakOf(alone), 0.01f);
}

}
