/*
 * Turns the active canvases at the top of the scene into sorted lists of placed rectangles. The
 * collector opens a layer for each such canvas and walks down its tree, handing every child a copy
 * of what its parent inherited: matrix, clip, alpha and pointer state. A nested canvas that
 * overrides sorting moves its branch to a new layer. The layers are sorted once all canvases are
 * walked.
 */
#include "platform/ui/canvas_layers.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout.h"

inline namespace Platform {
namespace {

constexpr float SunkScale = 0.96f;
constexpr float SunkDrop = 4;
/// Badges and shadows may stick out of a list entry by this many canvas units.
constexpr float EntryOverhang = 48;

/// Walks the canvases, placing each rectangle and filing it under its layer.
class LayerCollector {
 public:
  explicit LayerCollector(const Screen& screen) : _screen(screen) {}

  void AddRoot(RectTransform& root) {
    const Canvas& canvas = *root.Attached.Canvas;
    Layers.push_back({canvas.IsCameraSpace() ? canvas.PlaneDistance() : 0, canvas.SortingOrder()});
    const float scale = _screen.PixelsPerUnit();
    const Vector2 size = _screen.CanvasSize();
    // The null transform marks the root, which already has its own layer and so ignores an
    // override of sorting. A screen 540 pixels wide gives a scale of 0.5.
    Add(root, {nullptr, {0, 0, size.x, size.y}, {{scale, 0}, {0, scale}}, WholeScreen()}, Layers.size() - 1);
  }

  std::vector<CanvasLayer> Layers;

 private:
  Rect WholeScreen() const { return {0, 0, _screen.Width(), _screen.Height()}; }

  void Add(RectTransform& transform, const PlacedRect& parent, size_t layer) {
    const RectTransform::Attachments& attached = transform.Attached;
    const bool isEntry = parent.Transform && parent.Transform->Attached.Layout;
    if (isEntry && IsOutOfView(transform, parent)) return;
    if (attached.Layout) attached.Layout->Arrange();

    // Starting from a copy of the parent passes its state down while keeping changes made here
    // away from siblings.
    PlacedRect placed = parent;
    placed.Transform = &transform;
    placed.Local = transform.LocalRectOfSize(transform.SizeIn(parent.Local.Size()));
    placed.ToScreen = parent.ToScreen * transform.ToParent(parent.Local);
    if (!placed.ToScreen.HasArea()) return;
    if (attached.Canvas && attached.Canvas->OverrideSorting() && parent.Transform) {
      // Layers are referred to by index, since this append may move them in memory.
      Layers.push_back({Layers[layer].Distance, attached.Canvas->SortingOrder()});
      layer = Layers.size() - 1;
    }
    // Nested groups multiply: 0.5 inside 0.5 shows at 0.25. Once a group lets the pointer through,
    // no descendant can take it back.
    if (attached.Group) {
      placed.Alpha *= attached.Group->Alpha();
      placed.TakesPointer &= attached.Group->BlocksRaycasts();
    }
    if (attached.Target) ShowState(*attached.Target, placed);
    Layers[layer].Rects.push_back(placed);

    // Narrowed only after the rectangle is filed, so it cuts the children and not the rectangle
    // itself.
    if (transform.ClipsChildren()) placed.Clip = Intersection(placed.Clip, placed.ToScreen.Bounds(placed.Local));
    for (const SceneObject* child : transform.Object().Children()) {
      // `ActiveSelf` is enough, as the walk never goes below an inactive object.
      if (RectTransform* inner = child->ActiveSelf() ? child->Get<RectTransform>() : nullptr) {
        Add(*inner, placed, layer);
      }
    }
  }

  // Tests the entry with 96 units added to its width and height, so 100 by 40 counts as 196 by
  // 136.
  static bool IsOutOfView(const RectTransform& entry, const PlacedRect& parent) {
    const Rect local = entry.LocalRectOfSize(entry.SizeIn(parent.Local.Size()) + 2 * EntryOverhang);
    return Intersection((parent.ToScreen * entry.ToParent(parent.Local)).Bounds(local), parent.Clip).Width == 0;
  }

  static void ShowState(const PointerTarget& target, PlacedRect& placed) {
    placed.IsGrey |= target.GreysOut && !target.Interactable();
    if (!target.Sinks || !target.IsPressed()) return;
    placed.IsSunk = true;
    // Scaling about the origin would shift the centre; the first term puts it back and the second
    // lowers it. A centre at (100, 50) lands on (100, 46).
    const Vector2 shift = placed.Local.Center() * (1 - SunkScale) - Vector2(0, SunkDrop);
    placed.ToScreen = placed.ToScreen * Affine{{SunkScale, 0}, {0, SunkScale}, shift};
  }

  const Screen& _screen;
};

}

std::vector<CanvasLayer> CanvasLayers(Scene& scene) {
  LayerCollector collector(scene.Screen());
  for (const SceneObject* object : scene.Root().Children()) {
    RectTransform* root = object->ActiveSelf() ? object->Get<RectTransform>() : nullptr;
    if (root && root->Attached.Canvas) collector.AddRoot(*root);
  }
  // Farther layers come first and overlays, at 0, last. Stability keeps equal layers in tree
  // order.
  std::stable_sort(collector.Layers.begin(), collector.Layers.end(), [](const CanvasLayer& a, const CanvasLayer& b) {
    return a.Distance != b.Distance ? a.Distance > b.Distance : a.Order < b.Order;
  });
  // A member of a local is not moved implicitly, so without `std::move` the lists would be copied.
  return std::move(collector.Layers);
}

}
