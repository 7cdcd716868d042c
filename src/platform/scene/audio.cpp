/*
 * Tracks playback as an end time on the scene's unscaled clock instead of asking the output, so a
 * source runs its course even without a sound card.
 */
#include "platform/scene/audio.h"

#include <limits>

#include "platform/core/numbers.h"
#include "platform/scene/scene.h"

inline namespace Platform {

void AudioSource::SetClip(const AudioClip* clip) {
  Stop();
  _clip = clip;
}

void AudioSource::SetVolume(float volume) {
  _volume = Clamp01(volume);
  IAudioOutput* output = Object().Scene().Audio();
  if (output && IsPlaying()) output->SetStreamVolume(_volume);
}

void AudioSource::Play() {
  if (!_clip) return;
  Scene& scene = Object().Scene();
  // A clip of 2.5 seconds started at 10 ends at 12.5; for a loop, any clock reading stays below
  // infinity.
  _endTime = _loop ? std::numeric_limits<double>::infinity() : scene.Time().UnscaledNow() + _clip->Length;
  if (scene.Audio()) scene.Audio()->StartStream(*_clip, _loop, _volume);
}

void AudioSource::Stop() {
  IAudioOutput* output = Object().Scene().Audio();
  // A source whose clip has run out leaves the single stream alone, as another may hold it by
  // then.
  if (output && IsPlaying()) output->StopStream();
  _endTime = 0;
}

bool AudioSource::IsPlaying() const { return Object().Scene().Time().UnscaledNow() < _endTime; }

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) {
  if (IAudioOutput* output = Object().Scene().Audio()) output->PlayOnce(clip, Clamp01(_volume * volume));
}

}
