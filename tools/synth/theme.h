#pragma once

#include "synth/track.h"

namespace Synth {

/// The game's music as a left and a right channel: a slow air for flute, harp, strings and bass that loops.
std::vector<Track> Theme();

}
