#include "battle/input_player/input_pause_controller.h"

namespace Game::InputPlayer::inline Controllers {

using UI::EUIGameWindow;

InputPauseController::InputPauseController(IInputController& input, TimeScale::ITimeScaleController& timeScale,
                                           UI::IUIGameManager& windows)
    : _timeScale(timeScale), _windows(windows) {
  _subscriptions += input.OnButtonClicked.Subscribe([this](EInputButton button) {
    if (button == EInputButton::Pause) TogglePause();
  });
}

void InputPauseController::TogglePause() {
  if (_windows.IsWindowShown(EUIGameWindow::Pause)) {
    _windows.HideWindow(EUIGameWindow::Pause);
    _windows.ShowWindow(EUIGameWindow::PauseButton);
    _timeScale.Resume();
  } else if (!IsAnotherWindowInCharge()) {
    _timeScale.Pause();
    _windows.HideWindow(EUIGameWindow::PauseButton);
    _windows.ShowWindow(EUIGameWindow::Pause);
  }
}

// Closing the pause would restart time under a window that has stopped it, the revive offer would cover the pause
// window, and a battle that has ended has withdrawn its pause button for good.
bool InputPauseController::IsAnotherWindowInCharge() const {
  return _timeScale.IsPaused() || !_windows.IsWindowShown(EUIGameWindow::PauseButton) ||
         _windows.IsWindowShown(EUIGameWindow::Respawn) || _windows.IsWindowShown(EUIGameWindow::Shop);
}

}
