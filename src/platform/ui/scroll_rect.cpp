/*
 * Scrolls a content rectangle inside a clipping view by keeping one offset between 0 and the
 * range, the length by which the content exceeds the view. Dragging, wheeling, gliding and
 * revealing all end in MoveTo, which clamps the offset and places the content.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene.h"

inline namespace Platform {
namespace {

constexpr float GlideLeftAfterASecond = 0.05f;
constexpr float SlowestGlide = 20;

}

ScrollRect::ScrollRect(SceneObject& object, EAxis axis)
    : Layout(object), _axis(axis), _content(RectTransform::Of(object.AddChild("Content"))) {
  Transform().SetClipsChildren(true);
  _content.SetPivot({0, 1});
  // Pinned to the edge where the content starts and stretched across the other axis, so offset 0
  // shows the start.
  axis == EAxis::Vertical ? _content.SetAnchors({0, 1}, {1, 1}) : _content.SetAnchors({0, 0}, {0, 1});
  UpdateEveryFrame();
}

float ScrollRect::Progress() {
  const float range = Range();
  return range > 0 ? _offset / range : _progressWhileFitting;
}

void ScrollRect::SetProgress(float progress) {
  _progressWhileFitting = std::clamp(progress, 0.f, 1.f);
  _speed = 0;
  MoveTo(_progressWhileFitting * Range());
}

void ScrollRect::Reveal(RectTransform& descendant) {
  const Rect onScreen = descendant.ScreenRect();
  const Affine toScreen = Transform().ToScreen();
  const Rect view = Transform().LocalRect();
  const int along = static_cast<int>(_axis);
  const float under = (toScreen.Undo(onScreen.Min()) - view.Min())[along];
  const float over = (toScreen.Undo(onScreen.Max()) - view.Max())[along];
  // A descendant 30 below a vertical view gives under = -30 and scrolls on by 30. The lower or
  // left side wins when both stick out.
  const float outside = under < 0 ? under : std::max(over, 0.f);
  ScrollBy(_axis == EAxis::Vertical ? -outside : outside);
}

void ScrollRect::ScrollBy(float distance) {
  _speed = 0;
  Transform().UpdateLayout();
  MoveTo(_offset + distance);
}

float ScrollRect::Range() {
  Transform().UpdateLayout();
  return ArrangedRange();
}

void ScrollRect::Arrange() {
  if (_content.Attached.Layout) _content.Attached.Layout->Arrange();
  // Clamps again, as the content's length may have changed. Calling Range here would run Arrange
  // again without end.
  MoveTo(_offset);
}

void ScrollRect::Update() {
  if (_speed == 0) return;
  const float seconds = Object().Scene().Time().UnscaledDeltaTime();
  const float wanted = _offset + _speed * seconds;
  MoveTo(wanted);
  // The power makes the slowing independent of frame rate: 1000 falls to 50 after a second,
  // however many frames that takes.
  _speed *= std::pow(GlideLeftAfterASecond, seconds);
  // An offset other than the wanted one means that MoveTo met an end.
  if (_offset != wanted || std::abs(_speed) < SlowestGlide) _speed = 0;
}

float ScrollRect::ArrangedRange() const {
  return std::max((_content.Size() - Transform().Size())[static_cast<int>(_axis)], 0.f);
}

void ScrollRect::MoveTo(float offset) {
  _offset = std::clamp(offset, 0.f, ArrangedRange());
  _content.SetAnchoredPosition(_axis == EAxis::Vertical ? Vector2(0, _offset) : Vector2(-_offset, 0));
}

}
