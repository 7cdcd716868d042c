#pragma once

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/scene/component.h"

inline namespace Platform {

/// Looks along its object's +z and fills the screen. Adding one makes it the scene's main camera.
class Camera final : public Component {
 public:
  explicit Camera(SceneObject& object);

  bool IsOrthographic = true;
  /// Half the height of an orthographic view, in world units.
  float OrthographicSize = 5;
  /// The vertical angle of a perspective view.
  float FieldOfView = 30;
  /// Size and angle then hold for the shortest canvas, and a taller screen shows more above and below, not less beside.
  bool KeepsWidth = true;
  /// With `KeepsWidth`, how a taller screen is spent: 1 shows more of the world at the same size, 0 the same width's
  /// worth larger; between them, some of each.
  float TallerShowsMore = 1;
  float Near = 0.3f;
  float Far = 200;
  Color Background = Rgb(0x000000);

  Matrix ViewMatrix() const;
  /// Into GL's clip space, with depth from -1 to 1.
  Matrix ProjectionMatrix() const;

  /// x and y run from 0 to 1 across the screen; z is the distance in front of the camera.
  Vector3 WorldToViewportPoint(Vector3 point) const;
  /// The same with x and y in pixels.
  Vector3 WorldToScreenPoint(Vector3 point) const;
  Ray ScreenPointToRay(Vector2 point) const;

 private:
  /// Half the view's width and height at that distance.
  Vector2 HalfExtent(float distance) const;
};

}
