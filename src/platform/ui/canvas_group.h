#pragma once

#include <algorithm>

#include "platform/ui/rect_transform.h"

inline namespace Platform {

/// Fades a tree of rectangles as one, and can let the pointer pass through it. Its alpha has no say in that.
class CanvasGroup final : public RectComponent {
 public:
  explicit CanvasGroup(SceneObject& object) : RectComponent(object) { Transform().Attached.Group = this; }

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.f, 1.f); }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

 private:
  float _alpha = 1;
  bool _blocksRaycasts = true;
};

}
