/*
 * Fits the game's picture into the window and pulls stray screen points back onto it.
 */
#include "platform/scene/screen.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

inline namespace Platform {

void Screen::FitInto(int windowWidth, int windowHeight) {
  const Vector2 window(std::max(windowWidth, 1), std::max(windowHeight, 1));
  // The window's height sets the width first: 1920 by 1080 gives 607 by 1080, 656 pixels from the
  // left.
  const float width = std::clamp(std::floor(window.y * CanvasWidth / ShortestCanvas), 1.0f, window.x);
  const float height = std::min(window.y, std::floor(width * TallestCanvas / CanvasWidth));
  _viewport = {std::floor((window.x - width) / 2), std::floor((window.y - height) / 2), width, height};
}

Vector2 Screen::NearestShown(Vector2 point) const {
  return Shows(point) ? point : glm::clamp(point, Vector2(0, 0), Size() - 1.0f);
}

}
