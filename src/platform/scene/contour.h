#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

inline namespace Platform {

/// A bright line around the silhouette of the meshes on its object and beneath it.
class Contour final : public Component {
 public:
  explicit Contour(SceneObject& object) : Component(object) {}

  Color Colour = Rgb(0xffe23c);

  /// In pixels of a screen 360 wide; 0 shows no line.
  float OutlineWidth() const { return _outlineWidth; }
  void SetOutlineWidth(float width) { _outlineWidth = width; }

 private:
  float _outlineWidth = 0;
};

}
