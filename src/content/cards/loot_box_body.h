#pragma once

#include "content/kit/kit.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"

namespace Content {

struct LootBoxBodyParts {
  Image& Box;
  /// The cells go under its object.
  GridLayout& Contents;
};

/// How far down the body the contents begin.
inline constexpr float LootBoxPictureHeight = 440;

/// Builds a box in a wheel of light over the well of its contents, leaving `below` free at the bottom of the pop-up.
LootBoxBodyParts LootBoxBody(const Kit::PopupFrame& popup, float below = 0);

}
