/*
 * Finds what a ray hits by clipping it against each active collider's box in the box's own space
 * and keeping the nearest entry.
 */
#include "platform/scene/collider.h"

#include <limits>

#include "platform/scene/scene.h"

inline namespace Platform {

std::optional<float> Collider::DistanceAlong(const Ray& ray) const {
  const Vector3 scale = Object().WorldScale();
  // A scale of zero on any axis cannot be inverted, so a flattened object is not hit.
  if (scale.x * scale.y * scale.z == 0) return std::nullopt;
  const Vector3 origin = Object().InverseTransformPoint(ray.Origin) - Center;
  // Left unnormalised, so that distances along the local ray equal those along the world ray and
  // compare across objects of different scale.
  const Vector3 direction = Object().InverseTransformPoint(ray.Origin + ray.Direction) - Center - origin;
  // Starting at 0 leaves out what lies behind the origin and gives 0 for a ray that starts inside.
  float enter = 0;
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float half = Size[axis] / 2;
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half) return std::nullopt;
      continue;
    }
    const float low = (-half - origin[axis]) / direction[axis];
    const float high = (half - origin[axis]) / direction[axis];
    enter = std::max(enter, std::min(low, high));
    leave = std::min(leave, std::max(low, high));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

SceneObject* Raycast(const Scene& scene, const Ray& ray, float maxDistance) {
  SceneObject* nearest = nullptr;
  for (const Collider* collider : scene.FindActive<Collider>()) {
    if (!collider->IsEnabled) continue;
    const std::optional<float> distance = collider->DistanceAlong(ray);
    if (!distance || *distance > maxDistance) continue;
    // Later hits must be at least as near; on a tie the later collider wins.
    maxDistance = *distance;
    nearest = &collider->Object();
  }
  return nearest;
}

}
