#pragma once

#include "frame/game_settings/game_settings.h"
#include "frame/sound/sound.h"
#include "frame/sound/sound_sources.h"

namespace Common::Sound::inline Controllers {

/// Plays the sound effects and the music, as far as the player's switches allow.
class SoundController final : public ISoundController, public ISoundInitialize {
 public:
  SoundController(const ISoundStorage& soundStorage, GameSettings::ISettingsController& settings,
                  const GameSettings::ISettingsDataStorage& stored, const SoundSettings& soundSettings, Scene& scene);

  void Initialize(Mediators::ESceneType sceneType) override;
  void PlayClip(ESound sound) override;
  void SceneTransition(float) override {}

 private:
  void SwitchMusic(bool isOn);

  const ISoundStorage& _soundStorage;
  const GameSettings::ISettingsDataStorage& _stored;
  const SoundSettings& _soundSettings;
  Scene& _scene;
  Mediators::ESceneType _currentScene{};
  bool _isInitialized = false;
  /// The unscaled time of each clip's last start.
  OrderedMap<const AudioClip*, double> _soundTimes;
  Subscriptions _subscriptions;
};

}
