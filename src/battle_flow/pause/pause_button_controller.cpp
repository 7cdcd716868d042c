#include "battle_flow/pause/pause_button_controller.h"

namespace Game::Pause::inline Controllers {

using Common::Sound::ESound;
using UI::EUIGameWindow;
using WorldState::EWorldState;

PauseButtonController::PauseButtonController(PauseButtonCanvasView& view, UI::IUIGameManager& windows,
                                             WorldState::IWorldStateProxyController& world,
                                             TimeScale::ITimeScaleController& timeScale,
                                             Common::Sound::ISoundController& sound)
    : _windows(windows), _timeScale(timeScale), _sound(sound) {
  _clicked = view.PauseButton.OnClick.Subscribe([this] { PauseBattle(); });
  _phaseChanged = world.OnWorldStateUpdate.Subscribe([this](EWorldState phase) {
    if (phase == EWorldState::EndGame) Withdraw();
  });
}

void PauseButtonController::PauseBattle() {
  _timeScale.Pause();
  _windows.HideWindow(EUIGameWindow::PauseButton);
  _windows.ShowWindow(EUIGameWindow::Pause);
  _sound.PlayClip(ESound::UI_Change);
}

void PauseButtonController::Withdraw() {
  _clicked.End();
  _windows.HideWindow(EUIGameWindow::PauseButton);
  // The last waits of a battle run in real time, so it may end while it is paused; time comes back with the windows
  // that stopped it. The hero window, which a skill card may lie over, keeps it stopped until it is closed itself, and
  // a battle ended from the developer console stays frozen, as the console left it.
  bool wasPaused = false;
  for (const EUIGameWindow window : {EUIGameWindow::Pause, EUIGameWindow::Settings, EUIGameWindow::SkillInfo}) {
    wasPaused = _windows.IsWindowShown(window) || wasPaused;
    _windows.HideWindow(window);
  }
  if (wasPaused && !_windows.IsWindowShown(EUIGameWindow::HeroInfo)) _timeScale.Resume();
}

}
