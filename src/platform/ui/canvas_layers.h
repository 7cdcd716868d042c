#pragma once

#include <vector>

#include "platform/ui/rect_transform.h"

inline namespace Platform {

/// A rectangle as it stands on the screen now, with all that it inherits from its ancestors.
struct PlacedRect {
  RectTransform* Transform = nullptr;
  Rect Local;
  Affine ToScreen;
  /// The part of the screen it may show in.
  Rect Clip;
  float Alpha = 1;
  bool TakesPointer = true;
  bool IsSunk = false;
  bool IsGrey = false;
};

/// The rectangles that are sorted as one, in the order they are drawn.
struct CanvasLayer {
  /// From the main camera; 0 for an overlay.
  float Distance = 0;
  int Order = 0;
  std::vector<PlacedRect> Rects;
};

/// Lays the interface out and lists it from back to front: by distance, then by sorting order, then as in the tree.
/// List entries that are scrolled out of view are left out. The result holds until the scene changes in any way.
std::vector<CanvasLayer> CanvasLayers(Scene& scene);

}
