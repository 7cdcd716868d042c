/*
 * Fits a face of fixed size into its cell by scale alone, through a layout component on the cell.
 */
#include "content/cells/scaled_face.h"

#include <algorithm>

#include "content/kit/elements.h"

namespace Content {
namespace {

/// Scales the face whenever the cell is laid out.
class FaceFitter final : public Layout {
 public:
  FaceFitter(SceneObject& object, RectTransform& face) : Layout(object), _face(face) {}

  void Arrange() override {
    // The smaller ratio wins: a face of 160 by 160 in a cell of 120 by 160 is scaled by 0.75.
    const Vector2 ratio = Transform().Size() / _face.SizeDelta();
    _face.Object().SetLocalScale(Vector3(std::min(ratio.x, ratio.y)));
  }

 private:
  RectTransform& _face;
};

}

Kit::Widget<RectTransform> ScaledFace(SceneObject& cell, Vector2 size) {
  const auto face = Kit::Area(cell, "Face").Size(size.x, size.y);
  cell.Add<FaceFitter>(*face);
  return face;
}

}
