#include "platform/scene/screen.h"

#include <algorithm>
#include <cmath>

inline namespace Platform {

void Screen::FitInto(int windowWidth, int windowHeight) {
  const Vector2 window(std::max(windowWidth, 1), std::max(windowHeight, 1));
  const float width = std::clamp(std::floor(window.y * CanvasWidth / ShortestCanvas), 1.0f, window.x);
  const float height = std::min(window.y, std::floor(width * TallestCanvas / CanvasWidth));
  _viewport = {std::floor((window.x - width) / 2), std::floor((window.y - height) / 2), width, height};
}

}
