/*
 * Declares the start-up step that fills the shared storage with audio sources, so that other sound
 * code only has to look them up.
 */
#pragma once

#include "frame/mediators/mediators.h"
#include "frame/sound/audio_source_view.h"
#include "frame/sound/sound_sources.h"

namespace Common::Sound::inline Controllers {

/// Makes the two sources in the first scene, as objects that survive scene changes.
class SoundFactory final : public ISoundFactory, public Mediators::IPreInitialize {
 public:
  SoundFactory(ISoundStorage& soundStorage, const Template<AudioSourceView>& audioSourceView, Scene& scene)
      : _soundStorage(soundStorage), _audioSourceView(audioSourceView), _scene(scene) {}

  Mediators::EInitializationOrder InitializationOrder() const override {
    // SoundController::Initialize finds nothing to play on until the storage is filled.
    return Mediators::EInitializationOrder::First;
  }
  void Initialize() override;

 private:
  ISoundStorage& _soundStorage;
  const Template<AudioSourceView>& _audioSourceView;
  Scene& _scene;
  // Set by the first Initialize, so a repeated call builds no second pair.
  bool _isInitialized = false;
};

}
