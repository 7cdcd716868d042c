/*
 * Moves between screens in two steps: NavigateTo asks the window manager for the change, and the
 * manager's OnWindowChange event leads to Select, which unmasks the matching tab and remembers it
 * in _selectedButton. Requests before the first Select are dropped, as there is no screen to leave
 * yet.
 */
#include "hub/navigation/navigation_controller.h"

namespace Meta::Navigation::inline Controllers {

using UI::EUIMetaWindow;

NavigationController::NavigationController(NavigationCanvasView& view, UI::IUIMetaManager& windows)
    : _view(view), _windows(windows) {
  for (TransitionButton* tab : view.TransitionsButtons) {
    tab->Mask.SetActive(true);
    _subscriptions += tab->OnTransition.Subscribe([this](EUIMetaWindow screen) { NavigateTo(screen); });
  }
  _subscriptions += windows.OnWindowChange.Subscribe([this](EUIMetaWindow screen) { Select(screen); });
}

void NavigationController::NavigateTo(EUIMetaWindow switchTo) {
  if (!_selectedButton || switchTo == EUIMetaWindow::Daily || switchTo == _selectedButton->SwitchToWindow) return;
  OnNavigate.Raise(switchTo);
  // Before ChangeWindow, whose event can make Select replace _selectedButton.
  _selectedButton->Mask.SetActive(true);
  _windows.ChangeWindow(_selectedButton->SwitchToWindow, switchTo);
}

void NavigationController::Select(EUIMetaWindow screen) {
  for (TransitionButton* tab : _view.TransitionsButtons) {
    if (tab->SwitchToWindow != screen) continue;
    _selectedButton = tab;
    tab->Mask.SetActive(false);
    return;
  }
}

}
