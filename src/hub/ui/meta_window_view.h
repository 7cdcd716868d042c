#pragma once

#include <utility>

#include "hub/ui/ui.h"
#include "platform/scene/component.h"

namespace Meta::UI::inline Views {

/// Which window a view is, and where the window manager puts it.
struct WindowPlacement {
  EUIMetaWindow Window;
  EWindowParent Parent = EWindowParent::Front;
  Platform::Canvas* Canvas = nullptr;
  bool IsOverrideSorting = false;
  int LayerOrder = 0;
};

/// The base of the hub's windows: a view of `Parts` on the window's root object.
template <class Parts>
class MetaWindowView : public View<Parts>, public IUIMetaWindow {
 public:
  MetaWindowView(SceneObject& object, WindowPlacement placement, Parts parts)
      : View<Parts>(object, std::move(parts)), _placement(placement) {}

  SceneObject& Transform() const final { return this->Object(); }
  EUIMetaWindow Window() const override { return _placement.Window; }
  EWindowParent Parent() const final { return _placement.Parent; }
  bool IsOverrideSorting() const final { return _placement.IsOverrideSorting; }
  int LayerOrder() const final { return _placement.LayerOrder; }
  Platform::Canvas* Canvas() const final { return _placement.Canvas; }

 private:
  WindowPlacement _placement;
};

/// The base of the screens that show the hero. Their `Parts` have a `RotateArea`.
template <class Parts>
class RotateWindowView : public MetaWindowView<Parts>, public IRotateWindow {
 public:
  using MetaWindowView<Parts>::MetaWindowView;

  RectTransform& RotateTransform() const final { return this->RotateArea; }
  EUIMetaWindow Window() const final { return MetaWindowView<Parts>::Window(); }
};

}
