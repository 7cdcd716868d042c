#pragma once

#include <vector>

#include "frame/mediators/mediators_enums.h"
#include "frame/sound/sound_enums.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/audio.h"

namespace Common::Sound {

inline namespace Data {

/// The variants of one sound effect.
struct SoundData {
  std::vector<const AudioClip*> Clips;
};

struct MusicData {
  const AudioClip* Clip = nullptr;
  /// The volume that the music fades in to, from 0 to 1.
  float Volume = 0;
};

}

inline namespace Settings {

using SoundSettingsDictionary = OrderedMap<ESound, SoundData>;
using MusicSettingsDictionary = OrderedMap<EMusic, MusicData>;
using MusicSceneDictionary = OrderedMap<Mediators::ESceneType, EMusic>;
using SoundClipsVolumeSettings = OrderedMap<const AudioClip*, float>;

/// Which clips stand for which sounds and tracks, and how loud they are.
struct SoundSettings {
  SoundSettingsDictionary Sounds;
  MusicSettingsDictionary Music;
  MusicSceneDictionary SceneMusic;
  SoundClipsVolumeSettings ClipVolumes;

  const SoundData* GetSoundData(ESound sound) const { return Sounds.Find(sound); }
  const MusicData* GetMusicData(EMusic music) const { return Music.Find(music); }
  EMusic GetSceneMusic(Mediators::ESceneType scene) const { return SceneMusic.ValueOr(scene, EMusic::Tavern); }
  /// A clip without an entry is silent.
  float GetClipVolume(const AudioClip& clip) const { return ClipVolumes.ValueOr(&clip); }
};

}

}
