#include "content/sounds/sounds.h"

#include <deque>

#include "content/sounds/sound_list.h"
#include "platform/scene/scene_object.h"

namespace Content {

using namespace Common::Sound;

namespace {

/// A few decibels under the effects at its loudest, so that it carries without covering a hit or a tap.
constexpr float MusicVolume = 0.25f;
constexpr float MusicFadeSeconds = 1.2f;

SoundSettings ListSounds(std::deque<AudioClip>& clips) {
  const auto addClip = [&clips](const std::string& file, float seconds) {
    return &clips.emplace_back(AudioClip{"sounds/" + file, seconds});
  };
  SoundSettings settings;
  for (const SoundEntry& entry : SoundList) {
    for (int take = 0; take < entry.Takes; ++take) {
      const AudioClip* clip = addClip(entry.FileName(take), entry.Seconds);
      settings.Sounds[entry.Sound].Clips.push_back(clip);
      settings.ClipVolumes[clip] = entry.Volume;
    }
  }
  // The first scene's track plays on through the whole game, so there is only the one.
  settings.Music[EMusic::Tavern] = {addClip(ThemeFileName, ThemeBeats * ThemeBeatSeconds), MusicVolume};
  settings.SceneMusic[Common::Mediators::ESceneType::Preloader] = EMusic::Tavern;
  return settings;
}

}

SoundSettings SoundTable() {
  static std::deque<AudioClip> clips;
  static const SoundSettings settings = ListSounds(clips);
  return settings;
}

AudioSourceView& SoundSource(SceneObject& root) {
  root.SetName("AudioSource");
  AudioSource& source = root.Add<AudioSource>();
  return root.Add<AudioSourceView>(
      AudioSourceParts{source, root.Add<Common::Motion::MotionSound>(source, MusicFadeSeconds)});
}

}
