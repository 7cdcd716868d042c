/*
 * Decides whether a sound is heard. An effect must pass the checks for data, source, setting and
 * repeat time before it reaches the sound source. Music follows its toggle: on sets up the scene's
 * track if none is current and fades it in, off fades it out. The sources must be in the storage
 * before Initialize, which does its work only once.
 */
#include "frame/sound/sound_controller.h"

#include <utility>

#include "platform/scene/scene.h"

namespace Common::Sound::inline Controllers {
namespace {

/// The share of a clip that must have played before it may start again, so that a burst of hits does not stack it.
constexpr double RepeatShare = 0.3;

}

SoundController::SoundController(const ISoundStorage& soundStorage, GameSettings::ISettingsController& settings,
                                 const GameSettings::ISettingsDataStorage& stored, const SoundSettings& soundSettings,
                                 Scene& scene)
    : _soundStorage(soundStorage), _stored(stored), _soundSettings(soundSettings), _scene(scene) {
  _subscriptions += settings.OnToggleChange.Subscribe([this](GameSettings::ESettingsToggle toggle, bool value) {
    if (toggle == GameSettings::ESettingsToggle::Music) SwitchMusic(value);
  });
}

void SoundController::Initialize(Mediators::ESceneType sceneType) {
  if (std::exchange(_isInitialized, true)) return;
  _soundTimes.clear();
  _currentScene = sceneType;
  if (_stored.GetToggleValue(GameSettings::ESettingsToggle::Music)) SwitchMusic(true);
}

void SoundController::PlayClip(ESound sound) {
  const SoundData* data = _soundSettings.GetSoundData(sound);
  ISoundSource* source = _soundStorage.GetSoundSource(ESoundType::Sound);
  if (!data || data->Clips.empty() || !source) return;
  if (!_stored.GetToggleValue(GameSettings::ESettingsToggle::Sound)) return;

  const AudioClip& clip = *_scene.Looks().Pick(data->Clips);
  const double now = _scene.Time().UnscaledNow();
  const double* lastStart = _soundTimes.Find(&clip);
  // A clip of length 2 that started at 10 is refused until 10.6. Time is kept per clip, so another
  // variant of the same effect is not held back.
  if (lastStart && now < *lastStart + RepeatShare * clip.Length) return;
  _soundTimes[&clip] = now;
  source->PlayOneShot(clip, _soundSettings.GetClipVolume(clip));
}

void SoundController::SwitchMusic(bool isOn) {
  IMusicSource* source = _soundStorage.GetMusicSource(ESoundType::Music);
  if (!source) return;
  if (!isOn) {
    source->Fade();
    return;
  }
  // A track whose fade-out is still running is still current, so it is faded in again without a
  // new setup.
  if (!source->CurrentMusic()) {
    const EMusic track = _soundSettings.GetSceneMusic(_currentScene);
    source->SetupMusic(track, _soundSettings.GetMusicData(track));
  }
  source->UnFade();
}

}
