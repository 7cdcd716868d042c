/*
 * Creates one audio source per ESoundType and hands its controller to the storage, where the sound
 * code looks it up.
 */
#include "frame/sound/sound_factory.h"

#include <utility>

#include "frame/sound/audio_source_controller.h"
#include "platform/scene/scene.h"

namespace Common::Sound::inline Controllers {

void SoundFactory::Initialize() {
  if (std::exchange(_isInitialized, true)) return;
  for (const ESoundType type : EnumValues<ESoundType>()) {
    AudioSourceView& view = _scene.Instantiate(_audioSourceView);
    view.Object().SetName(EnumName(type) + "Source");
    view.Object().KeepAcrossScenes();
    // Only the music source loops, so an effect ends by itself.
    _soundStorage.AddAudioSource(type, std::make_shared<AudioSourceController>(view, type == ESoundType::Music));
  }
}

}
