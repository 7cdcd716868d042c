#pragma once

#include <string>

#include "platform/core/interface.h"
#include "platform/scene/component.h"

inline namespace Platform {

/// A recording in the data folder. Clips last as long as the game and are told apart by identity.
struct AudioClip {
  std::string File;
  /// In seconds.
  float Length = 0;
};

/// The sound card: any number of short clips at once, and one long stream. Volumes run from 0 to 1.
struct IAudioOutput : Interface {
  virtual void PlayOnce(const AudioClip& clip, float volume) = 0;
  /// Replaces the running stream.
  virtual void StartStream(const AudioClip& clip, bool loop, float volume) = 0;
  virtual void SetStreamVolume(float volume) = 0;
  virtual void StopStream() = 0;
  /// Holds all that is sounding where it is, or lets it go on.
  virtual void SetPaused(bool isPaused) = 0;
};

/// Plays its own clip as the stream, and other clips over it. It behaves the same when there is no sound card.
class AudioSource final : public Component {
 public:
  explicit AudioSource(SceneObject& object) : Component(object) {}

  const AudioClip* Clip() const { return _clip; }
  /// Stops the clip that was playing.
  void SetClip(const AudioClip* clip);
  /// Takes effect at the next `Play`.
  void SetLoop(bool loop) { _loop = loop; }
  float Volume() const { return _volume; }
  void SetVolume(float volume);

  /// Starts the source's clip, if it has one, from its beginning.
  void Play();
  void Stop();
  bool IsPlaying() const;

  /// `volume` is a factor on the source's own.
  void PlayOneShot(const AudioClip& clip, float volume);

 private:
  void OnDestroy() override { Stop(); }

  const AudioClip* _clip = nullptr;
  bool _loop = false;
  float _volume = 1;
  /// The unscaled time at which the clip runs out.
  double _endTime = 0;
};

}
