#pragma once

#include "content/sounds/sound_list.h"
#include "synth/track.h"

namespace Synth {

/// One take of a sound effect, at the common loudness and fading to silence at its end.
Track SoundEffect(const Content::SoundEntry& entry, int take);

}
