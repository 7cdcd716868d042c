#pragma once

#include "platform/ui/layout.h"

inline namespace Platform {

/// Shows a part of its content, which the player drags, flicks or wheels along one axis. It clips to its own rectangle.
/// The content, a child that it makes itself, is as broad as the view and gets its length from its own layout.
class ScrollRect final : public Layout {
 public:
  explicit ScrollRect(SceneObject& object, EAxis axis = EAxis::Vertical);

  RectTransform& Content() const { return _content; }
  EAxis Axis() const { return _axis; }

  /// For a vertical view: 1 at the top, 0 at the bottom. Values outside are clamped.
  float VerticalNormalizedPosition() { return 1 - Progress(); }
  void SetVerticalNormalizedPosition(float position) { SetProgress(1 - position); }
  /// 0 at the start of the content, 1 at its end. Content that fits in the view keeps whatever was set.
  float Progress();
  void SetProgress(float progress);
  /// Scrolls no further than is needed to show the whole of a descendant.
  void Reveal(RectTransform& descendant);

  /// Moves on through the content by canvas units, and stops a glide.
  void ScrollBy(float distance);
  /// Glides on at canvas units a second, slowing down.
  void Flick(float speed) { _speed = speed; }
  /// How far it can scroll.
  float Range();

  void Arrange() override;

 private:
  void Update() override;
  float ArrangedRange() const;
  void MoveTo(float offset);

  EAxis _axis;
  RectTransform& _content;
  float _offset = 0;
  float _speed = 0;
  float _progressWhileFitting = 0;
};

}
