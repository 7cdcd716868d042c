#pragma once

#include "hub/ui/ui_enums.h"
#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "platform/scene/scene_object.h"

inline namespace Platform {
class Canvas;
class RectTransform;
}

namespace Meta::UI::inline Interfaces {

/// A window of the hub: the tab bar, a full screen or a panel.
struct IUIMetaWindow : Interface {
  virtual SceneObject& Transform() const = 0;
  virtual EUIMetaWindow Window() const = 0;
  virtual EWindowParent Parent() const = 0;
  virtual bool IsOverrideSorting() const = 0;
  virtual int LayerOrder() const = 0;
  /// The window's own canvas, if it has one.
  virtual Platform::Canvas* Canvas() const = 0;
};

/// A screen on which the hero's model can be turned.
struct IRotateWindow : Interface {
  /// A press inside it starts the drag.
  virtual RectTransform& RotateTransform() const = 0;
  virtual EUIMetaWindow Window() const = 0;
};

/// Switches the hub's screens and shows panels over them. Only a change of screen plays a sound.
struct IUIMetaManager : Interface {
  Event<EUIMetaWindow> OnWindowChange;
  Event<EUIMetaWindow> OnWindowShow;
  /// With the panels shown less those hidden since the last change of screen. The count can be negative: the main menu
  /// is hidden like a panel while the player chooses a battle.
  Event<EUIMetaWindow, int> OnWindowHide;

  /// Also hides every panel, without an `OnWindowHide`. It is the tab bar's to call.
  virtual void ChangeWindow(EUIMetaWindow from, EUIMetaWindow to) = 0;
  virtual void ShowPanel(EUIMetaWindow window) = 0;
  virtual void HidePanel(EUIMetaWindow window) = 0;
  virtual bool IsWindowShown(EUIMetaWindow window) const = 0;
};

}
