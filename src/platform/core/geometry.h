#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

// The world is left-handed: x to the right, y up, z forward. Angles are in degrees.

inline namespace Platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

namespace Axis {
inline const Vector3 Right{1, 0, 0};
inline const Vector3 Up{0, 1, 0};
inline const Vector3 Forward{0, 0, 1};
}

inline const Quaternion NoRotation{1, 0, 0, 0};

/// Turns about z, then x, then y.
Quaternion Euler(Vector3 degrees);
/// The angles that `Euler` takes, each from 0 up to 360.
Vector3 EulerAngles(Quaternion rotation);
/// Turns +z toward `forward`. No direction gives no rotation.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);
float AngleBetween(Quaternion a, Quaternion b);
/// The shorter way from one rotation to the other; `t` is clamped to 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
/// Lands exactly on `to` once that is within the step.
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

/// Length 1, or zero for a vector too short to have a direction.
Vector3 Normalized(Vector3 vector);
/// Lands exactly on `to` once that is within the step.
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance);
/// `t` is clamped to 0..1.
Vector3 Lerp(Vector3 from, Vector3 to, float t);

/// Scales, then turns, then moves.
Matrix PoseMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

/// A rectangle by its lower left corner and its size.
struct Rect {
  float X = 0, Y = 0, Width = 0, Height = 0;

  Vector2 Min() const { return {X, Y}; }
  Vector2 Max() const { return {X + Width, Y + Height}; }
  Vector2 Size() const { return {Width, Height}; }
  Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }
  bool Contains(Vector2 point) const {
    return point.x >= X && point.x < X + Width && point.y >= Y && point.y < Y + Height;
  }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vector3 Origin;
  Vector3 Direction;
};

}
