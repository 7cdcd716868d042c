#pragma once

#include "frame/sound/audio_source_view.h"
#include "frame/sound/sound_settings.h"

namespace Content {

Common::Sound::SoundSettings SoundTable();

/// The template of both the effects' and the music's source.
Common::Sound::AudioSourceView& SoundSource(SceneObject& root);

}
