#pragma once

#include <utility>

#include "battle/ui/ui.h"
#include "platform/scene/component.h"

namespace Game::UI::inline Views {

/// Which window a view is, and where the registry puts it.
struct WindowPlacement {
  EUIGameWindow Window;
  Platform::Canvas* Canvas = nullptr;
  int LayerOrder = 0;
  bool IsGameCanvasChild = true;
};

/// The base of the battle's windows: a view of `Parts` on the window's root object.
template <class Parts>
class GameWindowView : public View<Parts>, public IUIGameWindow {
 public:
  GameWindowView(Platform::SceneObject& object, WindowPlacement placement, Parts parts)
      : View<Parts>(object, std::move(parts)), _placement(placement) {}

  Platform::SceneObject& SceneObject() const final { return this->Object(); }
  Platform::Canvas* Canvas() const final { return _placement.Canvas; }
  int LayerOrder() const final { return _placement.LayerOrder; }
  EUIGameWindow UIGameWindow() const final { return _placement.Window; }
  bool IsGameCanvasChild() const final { return _placement.IsGameCanvasChild; }

 private:
  WindowPlacement _placement;
};

}
