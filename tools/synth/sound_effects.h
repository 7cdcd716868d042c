#pragma once

#include "content/sounds/sound_list.h"
#include "synth/track.h"

namespace Synth {

/// One take of a sound effect, at the common loudness unless its peaks forbid, and fading to silence at its end.
Track SoundEffect(const Content::SoundEntry& entry, int take);

}
