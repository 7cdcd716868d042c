#pragma once

#include "platform/core/geometry.h"
#include "platform/scene/scene_object.h"

inline namespace Platform {

class Canvas;
class CanvasGroup;
class Graphic;
class Layout;
class PointerTarget;

/// A mapping of the plane that keeps straight lines: where the two axes and the origin go.
struct Affine {
  Vector2 X{1, 0};
  Vector2 Y{0, 1};
  Vector2 Origin{0, 0};

  Vector2 Apply(Vector2 point) const { return Origin + X * point.x + Y * point.y; }
  /// False when everything is squeezed into a line or a point.
  bool HasArea() const { return X.x * Y.y != X.y * Y.x; }
  /// The point that maps to this one; the origin when there is no area.
  Vector2 Undo(Vector2 point) const;
  /// The upright rectangle around the image of this one.
  Rect Bounds(Rect rect) const;
  /// First `inner`, then this.
  Affine operator*(const Affine& inner) const;
};

/// Empty when they do not meet.
Rect Intersection(Rect a, Rect b);

/// The rectangle of an interface object, in canvas units with y up. Its anchors are fractions of the parent's
/// rectangle, or of the screen; where they lie apart it stretches with the parent. Its anchored position is the
/// object's local x and y, and it scales and turns about its pivot. A new one fills its parent.
class RectTransform final : public Component {
 public:
  /// The other interface components of the object. Each enters itself, which spares a search on every walk.
  struct Attachments {
    Platform::Canvas* Canvas = nullptr;
    CanvasGroup* Group = nullptr;
    Platform::Graphic* Graphic = nullptr;
    Platform::Layout* Layout = nullptr;
    PointerTarget* Target = nullptr;
  };

  using Component::Component;

  /// The object's rectangle, which is added if it has none.
  static RectTransform& Of(SceneObject& object);

  /// Null at the top of the interface.
  RectTransform* Parent() const;

  Vector2 AnchorMin() const { return _anchorMin; }
  Vector2 AnchorMax() const { return _anchorMax; }
  Vector2 Pivot() const { return _pivot; }
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 pivot) { _pivot = pivot; }

  Vector2 AnchoredPosition() const { return Vector2(Object().LocalPosition()); }
  void SetAnchoredPosition(Vector2 position) { Object().SetLocalPosition({position, 0}); }
  /// How much larger the rectangle is than the span of its anchors.
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 delta) { _sizeDelta = delta; }
  /// Places the lower left and the upper right corner relative to their anchors.
  void SetOffsets(Vector2 min, Vector2 max);
  /// Changes the size so that a rectangle anchored to an edge or a corner keeps its distance from it.
  void Resize(Vector2 size);

  /// As of the last time any layout above it ran; `ScreenRect` and the conversions run them first.
  Vector2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  /// The rectangle in its own space, whose origin is the pivot.
  Rect LocalRect() const { return LocalRectOfSize(Size()); }
  Rect LocalRectOfSize(Vector2 size) const { return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y}; }
  Vector2 SizeIn(Vector2 parentSize) const { return parentSize * (_anchorMax - _anchorMin) + _sizeDelta; }
  /// From its own space to that of a parent with this rectangle.
  Affine ToParent(Rect parent) const;

  /// Runs the layouts of its ancestors and its own. Nothing is laid out until someone looks.
  void UpdateLayout();
  Affine ToScreen();
  Rect ScreenRect();
  /// A child anchored to this rectangle's pivot and placed at the result stands on that screen point.
  Vector2 ScreenToLocal(Vector2 point) { return ToScreen().Undo(point); }
  bool ContainsScreenPoint(Vector2 point);
  /// Moves the pivot onto a screen point, such as another rectangle's `LocalToScreen`.
  void MoveToScreenPoint(Vector2 point);

  /// Hides, and keeps the pointer from, whatever of its descendants lies outside it.
  bool ClipsChildren() const { return _clipsChildren; }
  void SetClipsChildren(bool clips) { _clipsChildren = clips; }
  /// Leaves the rectangle out of its parent's list or grid.
  bool IgnoresLayout() const { return _ignoresLayout; }
  void SetIgnoresLayout(bool ignores) { _ignoresLayout = ignores; }

  Attachments Attached;

 private:
  Rect ParentRect() const;
  Affine ArrangedToScreen() const;

  Vector2 _anchorMin{0, 0};
  Vector2 _anchorMax{1, 1};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{0, 0};
  bool _clipsChildren = false;
  bool _ignoresLayout = false;
};

/// A component that belongs to a rectangle.
class RectComponent : public Component {
 public:
  explicit RectComponent(SceneObject& object) : Component(object), _transform(RectTransform::Of(object)) {}

  RectTransform& Transform() const { return _transform; }

 private:
  RectTransform& _transform;
};

}
