/*
 * Declares the player behind both kinds of source. Effects go straight to the audio source, while
 * music goes through a stored track that setup, start and fade share.
 */
#pragma once

#include "frame/sound/audio_source_view.h"
#include "frame/sound/sound_sources.h"

namespace Common::Sound::inline Controllers {

/// Plays effects or music on one audio source.
class AudioSourceController final : public IMusicSource, public ISoundSource {
 public:
  AudioSourceController(AudioSourceView& sourceView, bool isLooping);

  void PlayOneShot(const AudioClip& clip, float volume) override { _sourceView->AudioSource.PlayOneShot(clip, volume); }

  std::optional<EMusic> CurrentMusic() const override { return _currentMusic; }
  void SetupMusic(EMusic music, const MusicData* data) override;
  void Play() override;
  void UnFade() override;
  void Fade() override;
  void Fade(float time) override;
  void ClearMusic() override;

 private:
  void StopMusic();

  Handle<AudioSourceView> _sourceView;
  // Borrowed, not owned: the music settings must outlive the track.
  const MusicData* _musicData = nullptr;
  // Set and cleared together with _musicData, so the two agree.
  std::optional<EMusic> _currentMusic;
};

}
