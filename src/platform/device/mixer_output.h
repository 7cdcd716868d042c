#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/core/game_files.h"
#include "platform/device/peak_limiter.h"
#include "platform/scene/audio.h"

struct Mix_Chunk;

inline namespace Platform {

/// The sound card, through SDL_mixer. Short clips are loaded when first played; the stream is read as it plays.
class MixerOutput final : public IAudioOutput {
 public:
  /// Null, with a line in the log, when the machine cannot play sound.
  static std::unique_ptr<MixerOutput> Open(GameFiles files);
  ~MixerOutput() override;

  void PlayOnce(const AudioClip& clip, float volume) override;
  void StartStream(const AudioClip& clip, bool loop, float volume) override;
  void SetStreamVolume(float volume) override;
  void StopStream() override;
  void SetPaused(bool isPaused) override;

 private:
  struct Stream;

  explicit MixerOutput(GameFiles files);
  /// Runs on the mixer's thread, over the sum of the music and every voice.
  static void Limit(void* output, std::uint8_t* stream, int bytes);

  GameFiles _files;
  /// By file; null for one that could not be read, so that it is reported once.
  std::map<std::string, Mix_Chunk*> _chunks;
  std::unique_ptr<Stream> _stream;
  PeakLimiter _limiter;
};

}
