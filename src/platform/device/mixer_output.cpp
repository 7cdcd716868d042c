/*
 * Plays clips and one music stream through SDL_mixer's global device. Open starts SDL's audio,
 * opens the device, then hooks Limit in after the mix, so that the summed voices pass through the
 * limiter on their way out. PlayOnce keeps loaded chunks for reuse, while StartStream replaces the
 * current stream. The destructor unhooks the limiter before it frees the sounds and closes the
 * device.
 */
#include "platform/device/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/log.h"
#include "platform/core/numbers.h"

inline namespace Platform {
namespace {

constexpr int MixerRate = 44100;
constexpr int MixerChannels = 2;
constexpr int MixerBufferFrames = 1024;
constexpr int MixerVoices = 16;
constexpr int AllVoices = -1;
/// -1 dBFS.
constexpr float MixCeiling = 0.89f;

// A volume of 0.5 gives 64, as the mixer's full volume is 128.
int MixerVolume(float volume) { return RoundToInt(volume * MIX_MAX_VOLUME); }

void WarnOfMixer(const std::string& what) { Log::Warning(what + ": " + SDL_GetError()); }

}

struct MixerOutput::Stream {
  // Freeing music also halts it if it is playing, which is how StopStream silences it.
  ~Stream() { Mix_FreeMusic(Music); }

  Mix_Music* Music;
};

std::unique_ptr<MixerOutput> MixerOutput::Open(GameFiles files) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    WarnOfMixer("Playing without sound");
    return nullptr;
  }
  // No changes of format are allowed: a stream that the mixer had to resample would click where it loops. The voices
  // are summed in floating point, which lets the limiter see and tame what goes beyond full scale before anything
  // clips.
  if (Mix_OpenAudioDevice(MixerRate, AUDIO_F32SYS, MixerChannels, MixerBufferFrames, nullptr, 0) != 0) {
    WarnOfMixer("Playing without sound");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(MixerVoices);
  std::unique_ptr<MixerOutput> output(new MixerOutput(std::move(files)));
  // The hook keeps a raw pointer, which stays valid when the unique_ptr is moved because the
  // object itself stays put.
  Mix_SetPostMix(&MixerOutput::Limit, output.get());
  return output;
}

MixerOutput::MixerOutput(GameFiles files) : _files(std::move(files)), _limiter(MixerChannels, MixerRate, MixCeiling) {}

MixerOutput::~MixerOutput() {
  // Unhooked first, so that the audio thread cannot reach the limiter while the object is taken
  // apart.
  Mix_SetPostMix(nullptr, nullptr);
  _stream.reset();
  for (const auto& [file, chunk] : _chunks) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::PlayOnce(const AudioClip& clip, float volume) {
  const auto [entry, isNew] = _chunks.try_emplace(clip.File);
  if (isNew) {
    entry->second = Mix_LoadWAV(_files.PathOf(clip.File).c_str());
    if (!entry->second) WarnOfMixer("Cannot read " + clip.File);
  }
  if (!entry->second) return;

  int voice = Mix_GroupAvailable(AllVoices);
  // With all 16 voices busy, the one that started longest ago is cut off for the new clip.
  if (voice < 0) voice = Mix_GroupOldest(AllVoices);
  Mix_Volume(voice, MixerVolume(volume));
  Mix_PlayChannel(voice, entry->second, 0);
}

void MixerOutput::StartStream(const AudioClip& clip, bool loop, float volume) {
  StopStream();
  Mix_Music* music = Mix_LoadMUS(_files.PathOf(clip.File).c_str());
  if (!music) {
    WarnOfMixer("Cannot read " + clip.File);
    return;
  }
  _stream.reset(new Stream{music});
  SetStreamVolume(volume);
  Mix_PlayMusic(music, loop ? -1 : 1);
}

void MixerOutput::SetStreamVolume(float volume) { Mix_VolumeMusic(MixerVolume(volume)); }

void MixerOutput::StopStream() { _stream.reset(); }

void MixerOutput::Limit(void* output, std::uint8_t* stream, int bytes) {
  // The device was opened for float samples, so the cast holds; 8192 bytes are 2048 samples, or
  // 1024 stereo frames.
  static_cast<MixerOutput*>(output)->_limiter.Process(
      {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

void MixerOutput::SetPaused(bool isPaused) {
  isPaused ? Mix_Pause(AllVoices) : Mix_Resume(AllVoices);
  isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}
