/*
 * Finds what lies under the pointer and carries one gesture from press to release. Route picks the
 * phase: a press remembers the touched object and its target, holding may turn the press into a
 * drag of a scroll view, and a release either flicks that view or clicks the target. A drag and a
 * pressed target exclude each other, because starting the drag lets go of the target. Lookups work
 * on a fresh list of placed rectangles from CanvasLayers.
 */
#include "platform/ui/pointer_router.h"

#include <cmath>
#include <utility>

#include "platform/scene/scene.h"

inline namespace Platform {
namespace {

/// In canvas units.
constexpr float DragThreshold = 20;
constexpr float WheelStep = 140;
/// How much of a flick's speed comes from the latest frame.
constexpr float SpeedSmoothing = 0.4f;
constexpr int ProbesPerSide = 12;
/// In pixels: how far short of the picture's edges a rectangle may end and still count as covering it.
constexpr float EdgeSlack = 0.5f;

// A target or a scroll view stops the pointer even without a graphic; anything else needs an
// enabled graphic that is a raycast target.
bool StopsPointer(const PlacedRect& placed) {
  const RectTransform::Attachments& attached = placed.Transform->Attached;
  if (!placed.TakesPointer) return false;
  if (attached.Target || dynamic_cast<const ScrollRect*>(attached.Layout)) return true;
  return attached.Graphic && attached.Graphic->Enabled() && attached.Graphic->RaycastTarget();
}

std::optional<Rect> VisibleRectIn(const std::vector<CanvasLayer>& layers, const SceneObject& object) {
  for (const CanvasLayer& layer : layers) {
    for (const PlacedRect& placed : layer.Rects) {
      if (&placed.Transform->Object() != &object) continue;
      // The intersection is a zero rectangle when the two do not meet, so testing the width is
      // enough.
      const Rect shown = Intersection(placed.ToScreen.Bounds(placed.Local), placed.Clip);
      return shown.Width > 0 && placed.Alpha > 0 ? std::optional(shown) : std::nullopt;
    }
  }
  return std::nullopt;
}

bool CoversAll(const Rect& rect, const Screen& screen) {
  return rect.X <= EdgeSlack && rect.Y <= EdgeSlack && rect.Max().x >= screen.Width() - EdgeSlack &&
         rect.Max().y >= screen.Height() - EdgeSlack;
}

/// The scroll views that an object is or lies in, innermost first.
std::vector<ScrollRect*> ScrollViewsAround(const SceneObject* object) {
  std::vector<ScrollRect*> views;
  for (; object; object = object->Parent()) {
    if (ScrollRect* view = object->Get<ScrollRect>()) views.push_back(view);
  }
  return views;
}

}

// Walks layers and rectangles from last to first, since later ones lie in front. The clip is
// tested in screen space, the rectangle in its own, which stays exact when it is turned.
SceneObject* FrontmostAt(const std::vector<CanvasLayer>& layers, Vector2 point) {
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    for (auto placed = layer->Rects.rbegin(); placed != layer->Rects.rend(); ++placed) {
      const bool isUnder = placed->Clip.Contains(point) && placed->Local.Contains(placed->ToScreen.Undo(point));
      if (isUnder && StopsPointer(*placed)) return &placed->Transform->Object();
    }
  }
  return nullptr;
}

void PointerRouter::Route() {
  const Input& input = _scene.Input();
  const Vector2 point = input.PointerPosition();
  if (input.PointerDown()) {
    Press(point);
  } else if (input.PointerHeld()) {
    Hold(point);
  } else if (input.PointerUp()) {
    Release(point);
  }
  if (input.Wheel() != 0) Wheel(point, input.Wheel());
}

SceneObject* PointerRouter::ObjectAt(Vector2 point) const {
  const Screen& screen = _scene.Screen();
  const std::vector<CanvasLayer> layers = CanvasLayers(_scene);
  if (screen.Shows(point)) return FrontmostAt(layers, point);

  // A click in a bar beside the picture goes where a tap on its nearest edge would, but only to what covers the whole
  // picture, such as a pop-up's dimmed surround: a player clicks there to dismiss, and never means a button nearby.
  SceneObject* object = FrontmostAt(layers, screen.NearestShown(point));
  const std::optional<Rect> shown = object ? VisibleRectIn(layers, *object) : std::nullopt;
  return shown && CoversAll(*shown, screen) ? object : nullptr;
}

PointerTarget* PointerRouter::TargetAt(Vector2 point) const {
  const SceneObject* object = ObjectAt(point);
  return object ? object->GetInParents<PointerTarget>() : nullptr;
}

std::optional<Rect> PointerRouter::VisibleRect(SceneObject& object) const {
  return VisibleRectIn(CanvasLayers(_scene), object);
}

std::optional<Vector2> PointerRouter::PointThatReaches(SceneObject& object) const {
  const std::vector<CanvasLayer> layers = CanvasLayers(_scene);
  const std::optional<Rect> shown = VisibleRectIn(layers, object);
  if (!shown) return std::nullopt;

  const PointerTarget* own = object.GetInParents<PointerTarget>();
  // With a target of its own or above it, the object is reached by any hit that leads to that same
  // target. Without one, the hit must be the object or a descendant.
  const auto reaches = [&](Vector2 point) {
    const SceneObject* hit = FrontmostAt(layers, point);
    if (own) return hit && hit->GetInParents<PointerTarget>() == own;
    while (hit && hit != &object) hit = hit->Parent();
    return hit != nullptr;
  };
  if (reaches(shown->Center())) return shown->Center();
  for (int probe = 0; probe < ProbesPerSide * ProbesPerSide; ++probe) {
    const Vector2 cell(probe % ProbesPerSide, probe / ProbesPerSide);
    // Probes the middles of a 12 by 12 grid: probe 13 is cell (1, 1), at 1.5 / 12 = 0.125 of the
    // width and height.
    const Vector2 point = shown->Min() + shown->Size() * (cell + 0.5f) / static_cast<float>(ProbesPerSide);
    if (reaches(point)) return point;
  }
  return std::nullopt;
}

void PointerRouter::ScrollIntoView(SceneObject& object) const {
  RectTransform* transform = object.Get<RectTransform>();
  if (!transform) return;
  // Innermost first, so that each outer view measures the object where the inner ones have left
  // it. Starting at the parent keeps a scroll view from being asked to reveal itself.
  for (ScrollRect* view : ScrollViewsAround(object.Parent())) view->Reveal(*transform);
}

void PointerRouter::Press(Vector2 point) {
  Unpress();
  _dragged = nullptr;
  _touched = ObjectAt(point);
  _lastPoint = point;
  if (!_touched) return;
  // Touching a gliding view stops it, whether or not the press also finds a target.
  for (ScrollRect* view : ScrollViewsAround(_touched.Get())) view->Flick(0);
  PointerTarget* target = _touched->GetInParents<PointerTarget>();
  if (target && target->Interactable()) {
    _pressed = target;
    target->_isPressed = true;
  }
}

void PointerRouter::Hold(Vector2 point) {
  const Vector2 travel = (point - _lastPoint) / _scene.Screen().PixelsPerUnit();
  // `_lastPoint` stays at the press until a drag begins, so slow movement adds up to the
  // threshold.
  if (!_dragged && glm::length(travel) > DragThreshold) StartDrag(travel);
  if (!_dragged) return;

  // Moving the pointer up or left goes forward through the content.
  const float distance = _dragged->Axis() == EAxis::Vertical ? travel.y : -travel.x;
  _dragged->ScrollBy(distance);
  _lastPoint = point;
  const float seconds = _scene.Time().UnscaledDeltaTime();
  // Eases towards the latest speed: a steady 1000 from rest gives 400, 640, 784. ScrollBy zeroes
  // the view's own speed, so it is gathered here until the release.
  if (seconds > 0) _dragSpeed += (distance / seconds - _dragSpeed) * SpeedSmoothing;
}

void PointerRouter::StartDrag(Vector2 travel) {
  const EAxis axis = std::abs(travel.x) > std::abs(travel.y) ? EAxis::Horizontal : EAxis::Vertical;
  for (ScrollRect* view : ScrollViewsAround(_touched.Get())) {
    if (view->Axis() != axis) continue;
    // Letting go here keeps the release from clicking. When no view scrolls along this axis the
    // press stands, and the next frame tries again.
    Unpress();
    _dragged = view;
    _dragSpeed = 0;
    return;
  }
}

void PointerRouter::Release(Vector2 point) {
  if (_dragged) _dragged->Flick(_dragSpeed);
  _dragged = nullptr;
  _touched = nullptr;
  PointerTarget* pressed = Unpress();
  // The target must still be interactable and under the pointer. Click comes last, when the
  // router's gesture state is already cleared.
  if (pressed && pressed->Interactable() && TargetAt(point) == pressed) {
    pressed->Click(_scene.Screen().NearestShown(point));
  }
}

void PointerRouter::Wheel(Vector2 point, float notches) {
  for (ScrollRect* view : ScrollViewsAround(ObjectAt(point))) {
    // A view whose content fits is passed over, so the wheel reaches the one around it.
    if (view->Range() > 0) return view->ScrollBy(-notches * WheelStep);
  }
}

PointerTarget* PointerRouter::Unpress() {
  PointerTarget* pressed = std::exchange(_pressed, nullptr).Get();
  if (pressed) pressed->_isPressed = false;
  return pressed;
}

}
