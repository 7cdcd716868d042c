#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/particles.h"

inline namespace Platform {

/// The picture of every `EParticleShape`, worked out from formulas. A texel has two bytes: how much it covers, and its
/// tone, which runs from black over the particle's own colour in the middle to white.
namespace ParticleAtlas {

inline constexpr int CellSize = 128, Columns = 5, Rows = 4;
inline constexpr int Width = CellSize * Columns, Height = CellSize * Rows;

/// Rows from the bottom up.
std::vector<std::uint8_t> Texels();
/// In texture coordinates.
Rect CellOf(EParticleShape shape);

}

}
