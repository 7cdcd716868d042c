/*
 * Checks the sound output against SDL_mixer's own state, without needing a sound card. A hint
 * selects SDL's driver before the output opens; a scene then plays clips through an ordinary audio
 * source.
 */
#include "platform/device/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "content/sounds/sounds.h"
#include "platform/scene/scene.h"

namespace {

std::unique_ptr<MixerOutput> OpenMixerWith(const char* driver) {
  // The override priority makes this choice win over an SDL_AUDIODRIVER set in the environment.
  // The hint is reset after opening, so it does not reach later tests.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  auto output = MixerOutput::Open(GameFiles::BesideProgram());
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return output;
}

TEST(SoundCard, ItsAbsenceIsNoError) { EXPECT_FALSE(OpenMixerWith("none")); }

TEST(SoundCard, ItFollowsASourceAndSurvivesMoreClipsThanItHasVoices) {
  const auto output = OpenMixerWith("dummy");
  // The scene keeps a plain pointer to the output, which is declared first and so destroyed last.
  ASSERT_TRUE(output);
  Scene scene({.Audio = output.get()});
  AudioSource& source = scene.CreateObject("Source").Add<AudioSource>();
  const Common::Sound::SoundSettings settings = Content::SoundTable();

  // A clip without a file is skipped and takes no channel; -1 asks about all channels together.
  source.PlayOneShot({"sounds/missing.wav", 1}, 1);
  EXPECT_EQ(Mix_Playing(-1), 0);
  for (const auto& [clip, volume] : settings.ClipVolumes) source.PlayOneShot(*clip, volume);
  EXPECT_GT(Mix_Playing(-1), 0);

  source.SetClip(settings.Music.At(Common::Sound::EMusic::Tavern).Clip);
  source.SetLoop(true);
  source.Play();
  source.SetVolume(0.5f);
  EXPECT_TRUE(Mix_PlayingMusic());
  // The volume changed after `Play` and still arrives. Passing -1 reads the music volume without
  // setting it.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  source.Stop();
  EXPECT_FALSE(Mix_PlayingMusic());
}

}
