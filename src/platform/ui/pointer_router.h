#pragma once

#include <optional>

#include "platform/ui/button.h"
#include "platform/ui/canvas_layers.h"
#include "platform/ui/scroll_rect.h"

inline namespace Platform {

/// The frontmost object of these layers that stops the pointer at a screen point, or null.
SceneObject* FrontmostAt(const std::vector<CanvasLayer>& layers, Vector2 point);

/// Turns the polled pointer into presses, clicks, drags and wheel turns on the interface. In a frame without any of
/// these it does not look at the interface at all.
class PointerRouter {
 public:
  explicit PointerRouter(Scene& scene) : _scene(scene) {}

  /// Once a frame, before the updates.
  void Route();

  /// The frontmost object that stops the pointer at a screen point, or null. Beside the picture that is only an object
  /// that covers all of it, found at the picture's nearest point.
  SceneObject* ObjectAt(Vector2 point) const;
  /// What a press at a screen point goes to, interactable or not, or null.
  PointerTarget* TargetAt(Vector2 point) const;
  /// The part of the screen an object shows in; nothing when it is inactive, faded out, clipped away or on no canvas.
  /// It may still be covered.
  std::optional<Rect> VisibleRect(SceneObject& object) const;
  /// A screen point, the middle if that will do, at which a press lands on the object or inside it.
  std::optional<Vector2> PointThatReaches(SceneObject& object) const;
  /// Scrolls every view around an object so that it shows.
  void ScrollIntoView(SceneObject& object) const;

 private:
  void Press(Vector2 point);
  void Hold(Vector2 point);
  void Release(Vector2 point);
  void Wheel(Vector2 point, float notches);
  void StartDrag(Vector2 travel);
  /// Lets go of the pressed target and returns it.
  PointerTarget* Unpress();

  Scene& _scene;
  Handle<SceneObject> _touched;
  Handle<PointerTarget> _pressed;
  Handle<ScrollRect> _dragged;
  Vector2 _lastPoint{0, 0};
  float _dragSpeed = 0;
};

}
