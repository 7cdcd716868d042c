#pragma once

#include "battle/ui/ui_enums.h"
#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "platform/scene/scene_object.h"

inline namespace Platform {
class Canvas;
}

namespace Game::UI::inline Interfaces {

/// A window of a battle scene.
struct IUIGameWindow : Interface {
  virtual Platform::SceneObject& SceneObject() const = 0;
  /// The window's own canvas, if it has one.
  virtual Platform::Canvas* Canvas() const = 0;
  virtual int LayerOrder() const = 0;
  virtual EUIGameWindow UIGameWindow() const = 0;
  virtual bool IsGameCanvasChild() const = 0;
};

/// Shows and hides the battle's windows. An identifier that no window of the scene carries is ignored.
struct IUIGameManager : Interface {
  /// Raised by every `ShowWindow`, also for a window that was showing already.
  Event<EUIGameWindow> OnWindowOpened;

  virtual void ShowWindow(EUIGameWindow window) = 0;
  virtual void HideWindow(EUIGameWindow window) = 0;
  virtual bool IsWindowShown(EUIGameWindow window) const = 0;
};

}
