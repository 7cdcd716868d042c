/*
 * Turns anchors, pivot and size delta into rectangles and into mappings between local, parent and
 * screen space. Sizes and mappings are computed on request by walking up the parents. The public
 * screen conversions first run the layouts from the top down and then read the result through
 * ArrangedToScreen, which runs none itself.
 */
#include "platform/ui/rect_transform.h"

#include <glm/common.hpp>

#include "platform/scene/scene.h"
#include "platform/ui/layout.h"

inline namespace Platform {

Vector2 Affine::Undo(Vector2 point) const {
  if (!HasArea()) return {0, 0};
  const Vector2 offset = point - Origin;
  // Solves offset = x * X + y * Y by determinants. With X (2, 0), Y (0, 4) and an offset of (4, 8)
  // this is (16, 16) / 8 = (2, 2).
  return Vector2(offset.x * Y.y - offset.y * Y.x, offset.y * X.x - offset.x * X.y) / (X.x * Y.y - X.y * Y.x);
}

Rect Affine::Bounds(Rect rect) const {
  // Adding the absolute extents of both edges gives the upright size for a turned or mirrored
  // rectangle too.
  const Vector2 size = glm::abs(X * rect.Width) + glm::abs(Y * rect.Height);
  const Vector2 corner = Apply(rect.Center()) - size / 2.f;
  return {corner.x, corner.y, size.x, size.y};
}

Affine Affine::operator*(const Affine& inner) const {
  return {X * inner.X.x + Y * inner.X.y, X * inner.Y.x + Y * inner.Y.y, Apply(inner.Origin)};
}

Rect Intersection(Rect a, Rect b) {
  const Vector2 min = glm::max(a.Min(), b.Min());
  const Vector2 size = glm::min(a.Max(), b.Max()) - min;
  return size.x > 0 && size.y > 0 ? Rect{min.x, min.y, size.x, size.y} : Rect{};
}

RectTransform& RectTransform::Of(SceneObject& object) {
  RectTransform* existing = object.Get<RectTransform>();
  return existing ? *existing : object.Add<RectTransform>();
}

RectTransform* RectTransform::Parent() const {
  const SceneObject* parent = Object().Parent();
  return parent ? parent->Get<RectTransform>() : nullptr;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  _anchorMin = min;
  _anchorMax = max;
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  _sizeDelta = max - min;
  // The position is that of the pivot, so set the pivot before the offsets. Offsets (10, -70) and
  // (110, -20) with a central pivot give (60, -45).
  SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void RectTransform::Resize(Vector2 size) {
  const Vector2 growth = size - Size();
  _sizeDelta += growth;
  // Anchored to the top with a central pivot, growing by 40 moves the pivot down 20, so the upper
  // edge stays put.
  SetAnchoredPosition(AnchoredPosition() + (_pivot - (_anchorMin + _anchorMax) / 2.f) * growth);
}

// Anchors that coincide make the parent's size irrelevant, which spares the walk up.
Vector2 RectTransform::Size() const { return _anchorMin == _anchorMax ? _sizeDelta : SizeIn(ParentRect().Size()); }

Affine RectTransform::ToParent(Rect parent) const {
  const SceneObject& object = Object();
  const Vector3 scale = object.LocalScale();
  const Vector2 anchor = parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
  const Vector2 origin = anchor + AnchoredPosition();
  const Quaternion rotation = object.LocalRotation();
  if (rotation == NoRotation) return {{scale.x, 0}, {0, scale.y}, origin};
  return {Vector2(rotation * Axis::Right) * scale.x, Vector2(rotation * Axis::Up) * scale.y, origin};
}

void RectTransform::UpdateLayout() {
  // Ancestors go first, because their layouts may set the size that this one works with.
  if (RectTransform* parent = Parent()) parent->UpdateLayout();
  if (Attached.Layout) Attached.Layout->Arrange();
}

Affine RectTransform::ToScreen() {
  UpdateLayout();
  return ArrangedToScreen();
}

Rect RectTransform::ScreenRect() {
  const Affine toScreen = ToScreen();
  return toScreen.Bounds(LocalRect());
}

bool RectTransform::ContainsScreenPoint(Vector2 point) {
  const Affine toScreen = ToScreen();
  return toScreen.HasArea() && LocalRect().Contains(toScreen.Undo(point));
}

void RectTransform::MoveToScreenPoint(Vector2 point) {
  RectTransform* parent = Parent();
  const Vector2 inParent = parent ? parent->ScreenToLocal(point) : point / Object().Scene().Screen().PixelsPerUnit();
  // The mapping's origin is where the pivot now stands in the parent, so the difference is the
  // shift needed.
  SetAnchoredPosition(AnchoredPosition() + inParent - ToParent(ParentRect()).Origin);
}

Rect RectTransform::ParentRect() const {
  if (const RectTransform* parent = Parent()) return parent->LocalRect();
  const Vector2 canvas = Object().Scene().Screen().CanvasSize();
  return {0, 0, canvas.x, canvas.y};
}

Affine RectTransform::ArrangedToScreen() const {
  const RectTransform* parent = Parent();
  const float scale = Object().Scene().Screen().PixelsPerUnit();
  // At the top, only the scale from canvas units to pixels remains.
  return (parent ? parent->ArrangedToScreen() : Affine{{scale, 0}, {0, scale}}) * ToParent(ParentRect());
}

}
