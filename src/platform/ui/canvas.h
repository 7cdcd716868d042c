#pragma once

#include "platform/ui/rect_transform.h"

inline namespace Platform {

/// Makes a tree of rectangles part of the interface. A canvas at the top of the scene lies over everything, or, in
/// camera space, at a distance from the main camera, so that nearer models stand in front of it. One inside another
/// shares that one's distance, and its place in the order too unless it overrides the sorting.
class Canvas final : public RectComponent {
 public:
  explicit Canvas(SceneObject& object, int sortingOrder = 0) : RectComponent(object), _sortingOrder(sortingOrder) {
    Transform().Attached.Canvas = this;
  }

  /// Among the canvases at one distance, a higher order is drawn later.
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }

  bool IsCameraSpace() const { return _isCameraSpace; }
  void SetCameraSpace(bool isCameraSpace) { _isCameraSpace = isCameraSpace; }
  float PlaneDistance() const { return _planeDistance; }
  void SetPlaneDistance(float distance) { _planeDistance = distance; }

 private:
  int _sortingOrder;
  bool _overrideSorting = false;
  bool _isCameraSpace = false;
  float _planeDistance = 100;
};

}
