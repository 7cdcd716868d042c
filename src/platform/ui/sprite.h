#pragma once

#include <memory>

inline namespace Platform {

struct SpriteArt;

/// A picture for the interface, or null. The rules pass it on without looking inside.
using Sprite = std::shared_ptr<const SpriteArt>;

}
