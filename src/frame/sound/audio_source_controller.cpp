/*
 * Drives one audio source, with the track pointer deciding whether a start has any effect. Setup
 * fills it and the end of a fade-out clears it; between the two the track can start at its stored
 * volume or fade up to it.
 */
#include "frame/sound/audio_source_controller.h"

namespace Common::Sound::inline Controllers {

AudioSourceController::AudioSourceController(AudioSourceView& sourceView, bool isLooping) : _sourceView(sourceView) {
  sourceView.AudioSource.SetLoop(isLooping);
}

void AudioSourceController::SetupMusic(EMusic music, const MusicData* data) {
  if (!data) return;
  _musicData = data;
  _currentMusic = music;
  // Silent at first, so that UnFade rises from zero; Play sets the stored volume itself.
  _sourceView->AudioSource.SetVolume(0);
  _sourceView->AudioSource.SetClip(data->Clip);
}

void AudioSourceController::Play() {
  if (!_musicData) return;
  _sourceView->AudioSource.SetVolume(_musicData->Volume);
  _sourceView->AudioSource.Play();
}

void AudioSourceController::UnFade() {
  if (!_musicData) return;
  _sourceView->MotionSound.UnFade(_musicData->Volume);
  _sourceView->AudioSource.Play();
}

void AudioSourceController::Fade() {
  // The track stays current until the fade ends, because the callback is what clears it.
  _sourceView->MotionSound.Fade([this] { StopMusic(); });
}

void AudioSourceController::Fade(float time) {
  _sourceView->MotionSound.Fade([this] { StopMusic(); }, time);
}

void AudioSourceController::ClearMusic() {
  _musicData = nullptr;
  _currentMusic.reset();
}

void AudioSourceController::StopMusic() {
  _sourceView->AudioSource.Stop();
  ClearMusic();
}

}
