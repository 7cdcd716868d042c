#pragma once

#include "battle_flow/platforms/platforms.h"

namespace Content {

/// Endless roads, for the battles in which the floor scrolls.
Game::Platforms::PlatformSettings ScrollingArenas();
/// A stretch of each road that has a paved place for the portals.
Game::Platforms::PlatformSettings AdventureArenas();

}
