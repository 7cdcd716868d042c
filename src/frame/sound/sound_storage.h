/*
 * Maps each source type to one shared controller and hands it out as an effect source or a music
 * source, depending on the getter.
 */
#pragma once

#include "frame/sound/audio_source_controller.h"

namespace Common::Sound::inline Controllers {

/// Keeps the sources for the whole game.
class SoundStorage final : public ISoundStorage {
 public:
  // The map keeps ownership. Entries are never removed, so the pointer stays valid as long as the
  // storage.
  ISoundSource* GetSoundSource(ESoundType type) const override { return _controllers.ValueOr(type).get(); }
  IMusicSource* GetMusicSource(ESoundType type) const override { return _controllers.ValueOr(type).get(); }
  void AddAudioSource(ESoundType soundType, std::shared_ptr<AudioSourceController> controller) override {
    if (!_controllers.Contains(soundType)) _controllers[soundType] = std::move(controller);
  }

 private:
  OrderedMap<ESoundType, std::shared_ptr<AudioSourceController>> _controllers;
};

}
