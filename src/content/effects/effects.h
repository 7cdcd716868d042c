#pragma once

#include "battle/effects/effects_settings.h"

namespace Content {

/// Every kind of visual effect. Shown for a time, an effect keeps up its streams; shown once, it plays them briefly.
Game::Effects::EffectsSettings EffectsTable();

}
