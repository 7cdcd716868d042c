#pragma once

#include "platform/core/geometry.h"

inline namespace Platform {

/// What the camera sees between two layers of canvases.
struct WorldView {
  Matrix View;
  Matrix ViewProjection;
  float Nearest;
  float Farthest;

  float DistanceTo(Vector3 point) const { return (View * Vector4(point, 1)).z; }
  /// Whether a thing that stands at that point belongs to this part of the picture.
  bool Holds(Vector3 point) const {
    const float distance = DistanceTo(point);
    return distance >= Nearest && distance < Farthest;
  }
};

}
