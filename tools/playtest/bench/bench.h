#pragma once

#include <string>

namespace Playtest {

/// Measures the game's speed and memory and returns a table of the figures beside their targets. Each measurement runs
/// in a fresh process, so nothing is quick for having been built by an earlier one. `only` names a single group of
/// figures: launch, loads, headless, drawn, adventure, trips or inventory.
std::string Bench(std::string_view only = "");

}
