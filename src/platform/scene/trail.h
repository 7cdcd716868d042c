#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/scene/component.h"

inline namespace Platform {

/// A ribbon along the way its object has come, which narrows and fades toward its tail.
class TrailRenderer final : public Component {
 public:
  struct Style {
    /// How long a point of the way stays, in game time.
    float Seconds = 0.25f;
    float Width = 0.3f;
    Color Head, Tail;
  };

  struct Point {
    Vector3 Position;
    float Age;
  };

  TrailRenderer(SceneObject& object, Style style);

  const Style Look;

  /// In the world, oldest first.
  const std::vector<Point>& Points() const { return _points; }
  void Clear() { _points.clear(); }

 private:
  void Update() override;

  std::vector<Point> _points;
};

}
