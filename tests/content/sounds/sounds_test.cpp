/*
 * Measures the samples of the shipped sound files. Effects must be about equally loud, start and
 * end near silence and stay below a peak limit, while the music must also be long enough and join
 * its own beginning smoothly. Both tests read a clip into one list of samples and share the checks
 * for peak, average level and length.
 */
#include "content/sounds/sounds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/clip_samples.h"

namespace {

using namespace Common::Sound;

std::vector<float> SamplesOf(const AudioClip& clip) { return ReadClip(clip).Samples; }

/// Of the loudest tenth of a second.
double Decibels(const std::vector<float>& samples) {
  // A tenth of a second of mono sound at 44100 samples per second.
  constexpr std::size_t Window = 4410;
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Keeps a running sum: the new sample enters and, from index 4410 on, the one that falls out
    // of the window leaves. This avoids adding up a whole window for each sample.
    energy += samples[i] * samples[i] - (i < Window ? 0 : samples[i - Window] * samples[i - Window]);
    most = std::max(most, energy);
  }
  // Divides by the full window even for shorter clips, which therefore count as quieter. A steady
  // 0.2 gives 0.04 or about -14, but if it lasts only half the window it gives 0.02 or about -17.
  return 10 * std::log10(most / Window);
}

// The peak limit leaves room below full scale, and the root mean square over the whole clip
// excludes near silence. For stereo the list holds both channels, so its size is divided by their
// number to get the length.
void ExpectAudibleAndClean(const AudioClip& clip, const std::vector<float>& samples, int channels) {
  constexpr float MinusOneDecibel = 0.891f;
  float peak = 0;
  double energy = 0;
  for (const float sample : samples) {
    peak = std::max(peak, std::abs(sample));
    energy += sample * sample;
  }
  EXPECT_LT(peak, MinusOneDecibel);
  EXPECT_GT(std::sqrt(energy / samples.size()), 0.04);
  EXPECT_NEAR(samples.size() / 44100.0 / channels, clip.Length, 0.001);
}

TEST(SoundFiles, EveryEffectIsAboutAsLoudAsTheOthersAndNeitherClipsNorClicks) {
  const SoundSettings settings = Content::SoundTable();
  for (const ESound sound : EnumValues<ESound>()) {
    // Nothing asks for these: an enemy's blow is silent.
    if (sound == ESound::None || sound == ESound::Monster_Attack) continue;
    const SoundData* data = settings.GetSoundData(sound);
    ASSERT_TRUE(data && !data->Clips.empty()) << EnumName(sound);
    for (const AudioClip* clip : data->Clips) {
      SCOPED_TRACE(clip->File);
      const std::vector<float> samples = SamplesOf(*clip);
      ExpectAudibleAndClean(*clip, samples, 1);
      // Accepts -16 to -12 decibels.
      EXPECT_NEAR(Decibels(samples), -14, 2);
      // A clip that begins or ends away from zero makes a jump, which is heard as a click.
      EXPECT_NEAR(samples.front(), 0, 0.002);
      EXPECT_NEAR(samples.back(), 0, 0.002);
      EXPECT_GT(settings.GetClipVolume(*clip), 0.2f);
    }
  }
}

TEST(SoundFiles, TheMusicLastsAMinuteAndLoopsWithoutASeam) {
  const SoundSettings settings = Content::SoundTable();
  const MusicData* music = settings.GetMusicData(settings.GetSceneMusic(Common::Mediators::ESceneType::Preloader));
  ASSERT_TRUE(music);
  const std::vector<float> samples = SamplesOf(*music->Clip);
  ExpectAudibleAndClean(*music->Clip, samples, 2);
  EXPECT_GE(music->Clip->Length, 60);
  // Left and right samples alternate, so the last frame begins at size - 2 and the previous sample
  // of the same channel lies two places back.
  for (const std::size_t channel : {0, 1}) {
    const std::size_t last = samples.size() - 2 + channel;
    // Continues the line through the last two samples by one step and expects the first sample
    // there. If a channel ends with 0.010 and 0.012, it must begin near 0.014.
    EXPECT_NEAR(samples[channel], 2 * samples[last] - samples[last - 2], 0.001);
  }
}

}
