/*
 * Holds the sound settings and the source template that Install puts into the container.
 */
#pragma once

#include "frame/sound/audio_source_view.h"
#include "frame/sound/sound_settings.h"
#include "platform/core/container.h"

namespace Common::Sound::inline Installers {

struct SoundInstaller {
  SoundSettings Clips;
  Template<AudioSourceView> SourceView;

  void Install(Container& container) const;
};

}
