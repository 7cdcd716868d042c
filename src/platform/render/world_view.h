#pragma once

#include <glm/common.hpp>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/scene_object.h"

inline namespace Platform {

/// The active objects of a scene that are no part of its interface, parents first.
struct WorldObjects {
  std::vector<const SceneObject*> Objects;

  template <class T>
  std::vector<const T*> Find() const {
    std::vector<const T*> found;
    for (const SceneObject* object : Objects) {
      if (const T* component = object->Get<T>()) found.push_back(component);
    }
    return found;
  }
};

/// The rectangle around some points of the picture, in coordinates that run from -1 to 1 across the screen.
struct ScreenBounds {
  static constexpr float Far = 1e9f;

  Vector2 Min{Far};
  Vector2 Max{-Far};

  void Include(const ScreenBounds& other) {
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
  }
  /// Takes a point of clip space. One behind the camera may stretch its triangles anywhere.
  void Include(Vector4 point) {
    const Vector2 place = Vector2(point) / point.w;
    Include(point.w > 0 ? ScreenBounds{place, place} : ScreenBounds{Vector2(-Far), Vector2(Far)});
  }
};

/// What the camera sees between two layers of canvases.
struct WorldView {
  Matrix View;
  Matrix ViewProjection;
  float Nearest;
  float Farthest;
  /// Below this line, in the coordinates of `ScreenBounds`, the interface will hide everything.
  float Bottom;

  bool Shows(const ScreenBounds& bounds) const {
    return Bottom < 1 && bounds.Min.x < 1 && bounds.Min.y < 1 && bounds.Max.x > -1 && bounds.Max.y > Bottom;
  }
  bool IsFilledBy(const ScreenBounds& bounds) const {
    return bounds.Min.x <= -1 && bounds.Min.y <= Bottom && bounds.Max.x >= 1 && bounds.Max.y >= 1;
  }
  float DistanceTo(Vector3 point) const { return (View * Vector4(point, 1)).z; }
  /// Whether a thing that stands at that point belongs to this part of the picture.
  bool Holds(Vector3 point) const {
    const float distance = DistanceTo(point);
    return distance >= Nearest && distance < Farthest;
  }
};

}
