/*
 * Indexes the battle's windows by identifier, and shows or hides them by switching their root
 * objects on and off. The constructor builds the index and places the canvases, and Initialize
 * then attaches, sorts and switches each window. Whether a window is shown is stored only in its
 * object, so there is no second record to keep in step.
 */
#include "battle/ui/ui_game_manager.h"

#include <stdexcept>

#include "platform/core/lists.h"
#include "platform/ui/canvas.h"

namespace Game::UI::inline Controllers {
namespace {

/// The model of the hero window stands nearer to the camera than this, and so in front of these canvases.
constexpr float CanvasDistance = 10;

void PutInCameraSpace(Canvas& canvas) {
  canvas.SetCameraSpace(true);
  canvas.SetPlaneDistance(CanvasDistance);
}

bool IsDeveloperWindow(EUIGameWindow window) {
  return window == EUIGameWindow::DebugButton || window == EUIGameWindow::Debug || window == EUIGameWindow::FPS;
}

}

UIGameManager::UIGameManager(const All<IUIGameWindow>& windows, UiGameCanvasView& gameCanvas,
                             const BaseGameWindowsSettings& baseWindows, const Common::DebugGame::DebugSettings& debug)
    : _gameCanvas(gameCanvas), _baseWindows(baseWindows), _debug(debug) {
  for (IUIGameWindow* window : windows) {
    const EUIGameWindow identifier = window->UIGameWindow();
    // A duplicate would otherwise take the first window's place in the index, leaving that one out
    // of reach.
    if (_windows.Contains(identifier)) throw std::logic_error("Two battle windows are " + EnumName(identifier));
    _windows[identifier] = window;
  }

  PutInCameraSpace(gameCanvas.Canvas);
  if (const IUIGameWindow* background = _windows.ValueOr(EUIGameWindow::HeroInfoBackground)) {
    // This window must have a canvas of its own, which gets the same distance as the game canvas.
    PutInCameraSpace(*background->Canvas());
  }
}

void UIGameManager::Initialize() {
  for (const auto& [identifier, window] : _windows) {
    if (window->IsGameCanvasChild()) window->SceneObject().SetParent(&_gameCanvas.ParentTransform, false);
    if (Canvas* canvas = window->Canvas()) {
      // Without the override a nested canvas sorts with its parent, and its layer order would have
      // no effect.
      canvas->SetOverrideSorting(true);
      canvas->SetSortingOrder(window->LayerOrder());
    }
    // Sets both ways, so a window left active in its template still starts hidden unless it is
    // listed.
    window->SceneObject().SetActive(ShowsAtStart(identifier));
  }
}

void UIGameManager::ShowWindow(EUIGameWindow window) {
  const IUIGameWindow* found = _windows.ValueOr(window);
  if (!found) return;
  found->SceneObject().SetActive(true);
  OnWindowOpened.Raise(window);
}

void UIGameManager::HideWindow(EUIGameWindow window) {
  if (const IUIGameWindow* found = _windows.ValueOr(window)) found->SceneObject().SetActive(false);
}

bool UIGameManager::IsWindowShown(EUIGameWindow window) const {
  const IUIGameWindow* found = _windows.ValueOr(window);
  // Reads the window's own switch, so an inactive parent does not count as hidden.
  return found && found->SceneObject().ActiveSelf();
}

bool UIGameManager::ShowsAtStart(EUIGameWindow window) const {
  // A developer window needs debug mode as well as a place in the list: with debug off, a listed
  // FPS stays hidden while a listed Skills shows.
  return Contains(_baseWindows.BaseElements, window) && (_debug.IsEnableDebug || !IsDeveloperWindow(window));
}

}
