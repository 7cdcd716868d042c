#pragma once

#include "platform/ui/rect_transform.h"

namespace Common::SafeArea::inline Views {

/// Keeps its rectangle clear of notches and screen corners, except at the bottom, which it always reaches.
class SafeAreaView final : public Component {
 public:
  explicit SafeAreaView(SceneObject& object);

  Rect GetSafeArea() const;
  void Refresh();

 private:
  void Update() override { Refresh(); }

  RectTransform& _panel;
  Rect _lastSafeArea;
};

}
