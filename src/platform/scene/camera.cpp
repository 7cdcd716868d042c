/*
 * Derives view and projection matrices from the object's pose and converts between world, viewport
 * and pixel coordinates. The projection, the viewport mapping and the picking ray all take the
 * view's size from `HalfExtent`, so they have to agree on it.
 */
#include "platform/scene/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/scene/scene.h"

inline namespace Platform {

Camera::Camera(SceneObject& object) : Component(object) { object.Scene().SetMainCamera(*this); }

Matrix Camera::ViewMatrix() const {
  // The view undoes the pose: a unit quaternion's conjugate is its inverse, and the negated
  // position is turned by it because the move comes last.
  const Quaternion back = glm::conjugate(Object().Rotation());
  return PoseMatrix(back * -Object().Position(), back, Vector3(1));
}

Matrix Camera::ProjectionMatrix() const {
  const Vector2 half = HalfExtent(Near);
  return IsOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, Near, Far)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, Near, Far);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
  const Vector3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
  return {Vector2(seen) / HalfExtent(seen.z) * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
  return WorldToViewportPoint(point) * Vector3(Object().Scene().Screen().Size(), 1);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
  const Vector2 fromMiddle = point / Object().Scene().Screen().Size() * 2.0f - 1.0f;
  const Vector3 onNearPlane = Object().Rotation() * Vector3(fromMiddle * HalfExtent(Near), Near);
  // In perspective the offset from the camera is also the ray's direction; orthographic rays are
  // parallel.
  return {Object().Position() + onNearPlane, IsOrthographic ? Object().Forward() : Normalized(onNearPlane)};
}

Vector2 Camera::HalfExtent(float distance) const {
  const Vector2 canvas = Object().Scene().Screen().CanvasSize();
  const float halfHeight = IsOrthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2);
  if (!KeepsWidth) return canvas * halfHeight / canvas.y;
  // On a canvas twice the shortest height, 1 gives a factor of 1 and doubles the height seen; 0
  // gives 0.5, which keeps the height and halves the width.
  const float taller = std::pow(canvas.y / Screen::ShortestCanvas, TallerShowsMore - 1);
  return canvas * halfHeight * taller / Screen::ShortestCanvas;
}

}
