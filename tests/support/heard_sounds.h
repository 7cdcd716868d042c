#pragma once

#include <set>

#include "frame/sound/sound_settings.h"

/// A sound card that remembers which clips it was given.
class HeardSounds final : public IAudioOutput {
 public:
  void PlayOnce(const AudioClip& clip, float volume) override {
    if (volume > 0) _clips.insert(&clip);
  }
  void StartStream(const AudioClip&, bool, float) override {}
  void SetStreamVolume(float) override {}
  void StopStream() override {}
  void SetPaused(bool) override {}

  /// The sounds played since the last call.
  std::set<Common::Sound::ESound> Take(const Common::Sound::SoundSettings& settings) {
    std::set<Common::Sound::ESound> sounds;
    for (const auto& [sound, data] : settings.Sounds) {
      for (const AudioClip* clip : data.Clips) {
        if (_clips.contains(clip)) sounds.insert(sound);
      }
    }
    _clips.clear();
    return sounds;
  }

 private:
  std::set<const AudioClip*> _clips;
};
