#pragma once

#include "platform/core/event.h"
#include "platform/ui/rect_transform.h"

inline namespace Platform {

/// Takes the presses on its rectangle, and those on descendants that block the pointer without taking it. An object
/// has one at most.
class PointerTarget : public RectComponent {
 public:
  /// One that is not interactable still keeps the pointer from what lies beneath.
  bool Interactable() const { return _isInteractable; }
  void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
  bool IsPressed() const { return _isPressed; }

  /// Whether it and its descendants are drawn sunk while pressed, and grey while not interactable.
  bool Sinks = false;
  bool GreysOut = false;

 protected:
  explicit PointerTarget(SceneObject& object) : RectComponent(object) { Transform().Attached.Target = this; }

  /// The pointer went down and up on it, without a drag between.
  virtual void Click(Vector2 screenPoint) = 0;

 private:
  friend class PointerRouter;

  bool _isInteractable = true;
  bool _isPressed = false;
};

/// Raises an event when it is tapped. It needs no picture.
class Button final : public PointerTarget {
 public:
  explicit Button(SceneObject& object) : PointerTarget(object) {}

  Event<> OnClick;

 private:
  void Click(Vector2) override { OnClick.Raise(); }
};

/// Tells where on the screen it was tapped.
class ClickReceiver final : public PointerTarget {
 public:
  explicit ClickReceiver(SceneObject& object) : PointerTarget(object) {}

  Event<Vector2> OnPointerClick;

 private:
  void Click(Vector2 screenPoint) override { OnPointerClick.Raise(screenPoint); }
};

}
