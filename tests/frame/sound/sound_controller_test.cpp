/*
 * Plays effects and music through the sound services into a recording output, with the user's
 * switches deciding what is heard. The container lives through several scenes: starting one
 * destroys the scene's objects, prepares the services again and then names the scene to the sound
 * service. Music fades in and out over one second, so the tests step the scene past or into the
 * middle of a fade.
 */
#include <gtest/gtest.h>

#include "frame/game_settings/settings_controller.h"
#include "frame/game_settings/settings_data_storage.h"
#include "frame/localization/table_localization.h"
#include "frame/sound/sound.h"
#include "frame/sound/sound_installer.h"
#include "support/running_scene.h"

namespace {

using namespace Common;
using Common::GameSettings::ESettingsToggle;
using Common::Mediators::ESceneType;
using Common::Sound::EMusic;
using Common::Sound::ESound;

// Records what reaches the output in place of playing it. An empty Music means that no stream is
// running.
struct Speakers final : IAudioOutput {
  void PlayOnce(const AudioClip&, float volume) override { EffectVolumes.push_back(volume); }
  void StartStream(const AudioClip& clip, bool loop, float volume) override {
    // Music has to loop, so a stream that does not is recorded under a name that no test expects.
    Music = loop ? clip.File : "not looping";
    MusicVolume = volume;
  }
  void SetStreamVolume(float volume) override { MusicVolume = volume; }
  void StopStream() override { Music.clear(); }
  void SetPaused(bool) override {}

  std::vector<float> EffectVolumes;
  std::string Music;
  float MusicVolume = 0;
};

// Builds the audio source with a fade of one second, the length on which the waits in the tests
// rely.
Sound::AudioSourceView& SourceWithOneSecondFades(SceneObject& root) {
  auto& source = root.Add<AudioSource>();
  return root.Add<Sound::AudioSourceView>(Sound::AudioSourceParts{source, root.Add<Motion::MotionSound>(source, 1.0f)});
}

struct Sounds : testing::Test {
  Sounds() {
    Services.BindInstance(Stage);
    Services.BindInstance(Stage.Translations());
    Services.Bind<Localization::TableLocalization>();
    Services.Bind<GameSettings::SettingsDataStorage>();
    Services.Bind<GameSettings::SettingsController>();
    // Bow has no clips, and just the Classic scene is given music of its own. These gaps are used
    // by the tests.
    Services.Install(Sound::SoundInstaller{{.Sounds = {{ESound::Hit, {{&Hit}}}, {ESound::Bow, {}}},
                                            .Music = {{EMusic::Tavern, {&Tavern, 0.5f}}, {EMusic::Game, {&Battle, 1}}},
                                            .SceneMusic = {{ESceneType::Classic, EMusic::Game}},
                                            .ClipVolumes = {{&Hit, 0.25f}}},
                                           SourceWithOneSecondFades});
    Services.Build();
  }

  // The services stay while the scene's objects go, so the preparing steps run again before the
  // sound service starts the scene's music.
  void StartScene(ESceneType sceneType) {
    Stage.DestroySceneObjects();
    for (auto* step : Services.ResolveAll<Mediators::IPreInitialize>()) step->Initialize();
    Services.Resolve<Sound::ISoundInitialize>().Initialize(sceneType);
  }
  void Switch(ESettingsToggle toggle, bool isOn) {
    Services.Resolve<GameSettings::ISettingsController>().ChangeToggle(toggle, isOn);
  }
  void Play(ESound sound) { Services.Resolve<Sound::ISoundController>().PlayClip(sound); }

  const AudioClip Hit{"hit", 2}, Tavern{"tavern", 60}, Battle{"battle", 60};
  Speakers Output;
  Scene Stage{{.Audio = &Output}};
  Container Services;
};

TEST_F(Sounds, AClipDoesNotRestartInItsFirstThreeTenthsEvenWhileTimeStands) {
  StartScene(ESceneType::Preloader);
  // Three ways to stay silent: a switched-off sound, no sound and a sound without clips. The
  // refused Hit must not count as played, or the one after it would be held back as a repeat.
  Switch(ESettingsToggle::Sound, false);
  Play(ESound::Hit);
  Switch(ESettingsToggle::Sound, true);
  Play(ESound::None);
  Play(ESound::Bow);
  EXPECT_TRUE(Output.EffectVolumes.empty());

  Stage.Time().SetTimeScale(0);
  Play(ESound::Hit);
  // The clip lasts 2 s, so three tenths are 0.6 s. A repeat at 0.55 s is dropped, and one at 0.65
  // s plays. Time is stopped, so the wait must be measured in unscaled time.
  RunScene(Stage, 0.55f);
  Play(ESound::Hit);
  EXPECT_EQ(Output.EffectVolumes, std::vector{0.25f});
  RunScene(Stage, 0.1f);
  Play(ESound::Hit);
  EXPECT_EQ(Output.EffectVolumes.size(), 2u);
}

TEST_F(Sounds, TheFirstScenesMusicPlaysOnAndReturnsWithItsSwitch) {
  Switch(ESettingsToggle::Music, true);
  StartScene(ESceneType::Preloader);
  EXPECT_EQ(Output.MusicVolume, 0);
  RunScene(Stage, 1.1f);
  // Classic has the battle music, yet the tavern music that the first scene began goes on at its
  // full 0.5.
  StartScene(ESceneType::Classic);
  EXPECT_EQ(Output.Music, "tavern");
  EXPECT_EQ(Output.MusicVolume, 0.5f);

  Switch(ESettingsToggle::Music, false);
  RunScene(Stage, 1.1f);
  // The stream is stopped when the fade-out has ended, and switching on starts the same music
  // again.
  EXPECT_EQ(Output.Music, "");
  Switch(ESettingsToggle::Music, true);
  EXPECT_EQ(Output.Music, "tavern");
}

TEST_F(Sounds, MusicSwitchedOnDuringItsFadeOutStays) {
  Switch(ESettingsToggle::Music, false);
  StartScene(ESceneType::Preloader);
  EXPECT_EQ(Output.Music, "");
  // The last switch comes half a second into a one-second fade-out. The end of that fade must not
  // stop the stream that has just been wanted again, which the following two seconds would reveal.
  for (const bool isOn : {true, false, true}) {
    Switch(ESettingsToggle::Music, isOn);
    RunScene(Stage, 0.5f);
  }
  RunScene(Stage, 2);
  EXPECT_EQ(Output.Music, "tavern");
  EXPECT_EQ(Output.MusicVolume, 0.5f);
}

}
