/*
 * Rotation, vector and pose helpers over glm, where RotateTowards steps by AngleBetween and Slerp,
 * and LookRotation and MoveTowards rely on Normalized.
 */
#include "platform/core/geometry.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/numbers.h"

inline namespace Platform {

Quaternion Euler(Vector3 degrees) {
  const Vector3 angles = glm::radians(degrees);
  // The rightmost factor turns first. EulerAngles takes apart exactly this order, so the two must
  // change together.
  return glm::angleAxis(angles.y, Axis::Up) * glm::angleAxis(angles.x, Axis::Right) *
         glm::angleAxis(angles.z, Axis::Forward);
}

Vector3 EulerAngles(Quaternion rotation) {
  constexpr float StraightUp = 0.99999f;
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Rounding can push the sine slightly past 1, where asin gives NaN.
  const float pitchSine = glm::clamp(-axes[2].y, -1.0f, 1.0f);
  Vector3 angles(std::asin(pitchSine), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));
  // Looking straight up or down, yaw and roll are one turn: all of it counts as yaw.
  if (std::abs(pitchSine) > StraightUp) angles = {angles.x, std::atan2(-axes[0].z, axes[0].x), 0};
  // Wraps negative angles: -90 becomes 270, while 0 becomes 360 and then 0 again.
  return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 ahead = Normalized(forward);
  if (ahead == Vector3(0)) return NoRotation;
  Vector3 right = Normalized(glm::cross(up, ahead));
  // When `ahead` runs along `up`, the cross product vanishes and another up is needed: for (0, 1,
  // 0) it is (1, 0, 0).
  if (right == Vector3(0)) right = Normalized(glm::cross(Vector3(ahead.y, ahead.z, -ahead.x), ahead));
  return glm::quat_cast(glm::mat3(right, glm::cross(ahead, right), ahead));
}

float AngleBetween(Quaternion a, Quaternion b) {
  const Quaternion turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation, so the absolute w measures the shorter
  // way, at most 180 degrees.
  return glm::degrees(2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  // With a step of 0 or more, equal rotations return here before the division by a zero angle.
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vector3 Normalized(Vector3 vector) {
  constexpr float Shortest = 1e-5f;
  const float length = glm::length(vector);
  return length > Shortest ? vector / length : Vector3(0);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
  return glm::distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

Vector3 Lerp(Vector3 from, Vector3 to, float t) { return from + (to - from) * Clamp01(t); }

Matrix PoseMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling each turned axis by its own factor stretches the object along its own axes, not the
  // world's.
  return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
          Vector4(position, 1)};
}

}
