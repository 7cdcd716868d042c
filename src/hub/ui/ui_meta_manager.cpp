/*
 * Shows and hides the hub's windows by switching their root objects on and off. The constructor
 * indexes the windows by identifier, and `Initialize` puts each under one of the two canvases and
 * sets its first state. Panels then come and go over the current screen until `ChangeWindow`
 * clears them and starts their count afresh.
 */
#include "hub/ui/ui_meta_manager.h"

#include <stdexcept>
#include <utility>

#include "platform/core/lists.h"
#include "platform/ui/canvas.h"

namespace Meta::UI::inline Controllers {

UIMetaManager::UIMetaManager(const All<IUIMetaWindow>& windows, UIMetaBackCanvasView& backCanvas,
                             UIMetaFrontCanvasView& frontCanvas, const Common::DebugGame::DebugSettings& debug,
                             const BaseMetaWindowsSettings& baseWindows, Common::Sound::ISoundController& sound)
    : _backCanvas(backCanvas), _frontCanvas(frontCanvas), _debug(debug), _baseWindows(baseWindows), _sound(sound) {
  for (IUIMetaWindow* window : windows) {
    const EUIMetaWindow identifier = window->Window();
    // Without this check the second window would silently replace the first in the map.
    if (_windows.Contains(identifier)) throw std::logic_error("Two hub windows are " + EnumName(identifier));
    _windows[identifier] = window;
  }
  backCanvas.Canvas.SetCameraSpace(true);
  frontCanvas.Canvas.SetCameraSpace(true);
}

void UIMetaManager::Initialize() {
  for (const auto& [identifier, window] : _windows) {
    SceneObject& parent = window->Parent() == EWindowParent::Front ? _frontCanvas.Parent : _backCanvas.Parent;
    window->Transform().SetParent(&parent, false);
    // `LayerOrder` counts only for a window that has its own canvas and asks to override the
    // sorting.
    if (Canvas* canvas = window->Canvas(); canvas && window->IsOverrideSorting()) {
      canvas->SetOverrideSorting(true);
      canvas->SetSortingOrder(window->LayerOrder());
    }
    SetShown(identifier, ShowsAtStart(identifier));
  }
}

void UIMetaManager::ChangeWindow(EUIMetaWindow from, EUIMetaWindow to) {
  // If either window is unknown, nothing happens at all: no sound, no hiding and no event.
  if (!_windows.Contains(from) || !_windows.Contains(to)) return;
  _sound.PlayClip(Common::Sound::ESound::UI_Change);
  // Done before `to` is shown, so that a target already open as a panel ends up visible.
  for (const EUIMetaWindow panel : std::exchange(_panels, {})) SetShown(panel, false);
  _openedPanelsCount = 0;
  SetShown(from, false);
  SetShown(to, true);
  OnWindowChange.Raise(to);
}

void UIMetaManager::ShowPanel(EUIMetaWindow window) {
  SetShown(window, true);
  ++_openedPanelsCount;
  _panels.push_back(window);
  OnWindowShow.Raise(window);
}

void UIMetaManager::HidePanel(EUIMetaWindow window) {
  SetShown(window, false);
  // After two panels are shown, hiding one reports 1.
  OnWindowHide.Raise(window, --_openedPanelsCount);
}

bool UIMetaManager::IsWindowShown(EUIMetaWindow window) const {
  const IUIMetaWindow* found = _windows.ValueOr(window);
  return found && found->Transform().ActiveSelf();
}

bool UIMetaManager::ShowsAtStart(EUIMetaWindow window) const {
  // The debug window needs both a place in the list and debugging enabled.
  return Contains(_baseWindows.EuiMetaWindows, window) && (_debug.IsEnableDebug || window != EUIMetaWindow::Debug);
}

}
