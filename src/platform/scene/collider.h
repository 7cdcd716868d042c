#pragma once

#include <optional>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

inline namespace Platform {

/// A box in its object's own space that rays can hit while the object is active.
class Collider final : public Component {
 public:
  Collider(SceneObject& object, Vector3 center, Vector3 size) : Component(object), Center(center), Size(size) {}

  Vector3 Center;
  Vector3 Size;
  /// Rays pass through a collider that is switched off.
  bool IsEnabled = true;

  /// How far along the ray it enters the box.
  std::optional<float> DistanceAlong(const Ray& ray) const;
};

/// The object of the nearest collider on the ray, or null.
SceneObject* Raycast(const Scene& scene, const Ray& ray, float maxDistance);

}
