#pragma once

#include <memory>
#include <optional>

#include "frame/sound/sound_settings.h"
#include "platform/core/interface.h"

namespace Common::Sound {

inline namespace Controllers {
class AudioSourceController;
}

inline namespace Interfaces {

struct ISoundSource : Interface {
  /// Any number of these may sound at once.
  virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
};

/// Loops one track. Without a track set up, playing and fading in do nothing.
struct IMusicSource : Interface {
  virtual std::optional<EMusic> CurrentMusic() const = 0;
  /// Loads the track, silent and not yet playing. Null is ignored.
  virtual void SetupMusic(EMusic music, const MusicData* data) = 0;
  virtual void Play() = 0;
  /// Fades the track in from its beginning.
  virtual void UnFade() = 0;
  /// Fades out, then stops and forgets the track.
  virtual void Fade() = 0;
  virtual void Fade(float time) = 0;
  /// Forgets the track, but lets it sound on.
  virtual void ClearMusic() = 0;
};

/// The game's two sources. Each is null until the first scene has made it.
struct ISoundStorage : Interface {
  virtual ISoundSource* GetSoundSource(ESoundType type) const = 0;
  virtual IMusicSource* GetMusicSource(ESoundType type) const = 0;
  /// A second source of a type is ignored.
  virtual void AddAudioSource(ESoundType soundType, std::shared_ptr<AudioSourceController> controller) = 0;
};

struct ISoundFactory : Interface {};

}

}
