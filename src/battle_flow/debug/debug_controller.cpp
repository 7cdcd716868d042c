/*
 * Runs the developer console from the button that opens it to the ways out of it. The button
 * pauses time and swaps itself for the console, whose opening event then refreshes the speed field
 * and the first page. Closing restarts time, at a typed speed if there is one, and brings the
 * button back. Winning or losing instead hides the console and moves the phase to `EndGame`
 * without restarting time.
 */
#include "battle_flow/debug/debug_controller.h"

#include <string>
#include <utility>

#include "frame/debug_game/language_swap.h"
#include "platform/core/texts.h"

namespace Game::Debug::inline Controllers {

using Common::Character::ECharacterParams;
using TimeScale::ETimeScaleDirection;
using UI::EUIGameWindow;
using WorldState::EWorldState;

namespace {

// Gives no speed for text that is not a number or lies outside 0.01 to 100, both ends included:
// "2" passes, while "0" and "150" are treated as if nothing had been typed.
std::optional<float> ParseSpeed(const std::string& text) {
  constexpr float Slowest = 0.01f;
  constexpr float Fastest = 100;
  const std::optional<float> speed = ParseNumber(text);
  return speed && *speed >= Slowest && *speed <= Fastest ? speed : std::nullopt;
}

}

DebugButtonController::DebugButtonController(UI::IUIGameManager& windows, DebugButtonCanvasView& view,
                                             TimeScale::ITimeScaleController& timeScale) {
  _clicked = view.Button.OnClick.Subscribe([&windows, &timeScale] {
    timeScale.Pause();
    windows.HideWindow(EUIGameWindow::DebugButton);
    windows.ShowWindow(EUIGameWindow::Debug);
  });
}

DebugController::DebugController(Common::GameMode::EGameType gameType, DebugCanvasView& view,
                                 UI::IUIGameManager& windows, const HeroParamsReport& report,
                                 Result::IAwardsCollectorController& awards, Result::IResultRewardController& outcome,
                                 WorldState::IWorldStateProxyController& world, Level::ILevelController& level,
                                 const Characters::ICharacterSpawnController& spawner,
                                 TimeScale::ITimeScaleController& timeScale,
                                 Common::Localization::ILocalization& localization)
    : _gameType(gameType),
      _view(view),
      _windows(windows),
      _report(report),
      _awards(awards),
      _outcome(outcome),
      _world(world),
      _level(level),
      _spawner(spawner),
      _timeScale(timeScale) {
  _subscriptions += view.WinButton.OnClick.Subscribe([this] { Win(); });
  _subscriptions += view.LoseButton.OnClick.Subscribe([this] { Lose(); });
  _subscriptions += view.SwitchDebugButton.OnClick.Subscribe([this] { ShowPage(_view.DebugPanel); });
  _subscriptions += view.SwitchCharacterButton.OnClick.Subscribe([this] { ShowParams(); });
  _subscriptions += view.CloseButton.OnClick.Subscribe([this] { Close(); });
  _subscriptions +=
      view.ChangeLanguage.OnClick.Subscribe([&localization] { Common::DebugGame::SwapLanguage(localization); });
  _subscriptions +=
      view.InputField.OnEndEdit.Subscribe([this](const std::string& text) { _typedSpeed = ParseSpeed(text); });
  _subscriptions += windows.OnWindowOpened.Subscribe([this](EUIGameWindow window) {
    // The event is raised for other windows too, so they are filtered out here.
    if (window == EUIGameWindow::Debug) Opened();
  });
}

void DebugController::Opened() {
  _view.InputField.SetText(NumberText(_timeScale.TimeScale()));
  ShowPage(_view.DebugPanel);
}

void DebugController::Win() {
  if (_gameType == Common::GameMode::EGameType::Adventure) {
    // An adventure has no last stage to jump to. It is won where it stands, with the stages and kills made so far,
    // also while its fallen hero waits out the pause after his death.
    _outcome.Decide(true);
  } else {
    // The battle counts as played to its end: with 10 waves and 60 enemies, the wave becomes 10
    // and the kills 60. Both are set before `EndBattle` announces the phase, since its listeners
    // may read them.
    _level.SetLevelWave(_level.MaxWave());
    _awards.SetEnemiesKilled(_spawner.EnemiesCount());
  }
  EndBattle();
}

void DebugController::Lose() {
  // Unlike a win, a defeat is decided the same way in every game type.
  _outcome.Decide(false);
  EndBattle();
}

// The battle stays frozen, as the console left it, under the result.
void DebugController::EndBattle() {
  _windows.HideWindow(EUIGameWindow::Debug);
  // The hero's death may have locked the phase a moment ago.
  _world.UnlockChange();
  // Must stand between the unlocking and the locking: a locked proxy would only remember the
  // request, and the lock that follows keeps later requests through the proxy from replacing the
  // phase.
  _world.SetWorldState(EWorldState::EndGame);
  _world.LockChange();
}

void DebugController::Close() {
  // Taking the value out empties the field, so a speed is applied by one closing and not again by
  // the next.
  const std::optional<float> speed = std::exchange(_typedSpeed, std::nullopt);
  // With nothing usable typed, or the speed unchanged, time simply resumes.
  if (speed && *speed != _timeScale.TimeScale()) {
    _timeScale.ChangeScale(*speed, ETimeScaleDirection::Others);
  } else {
    _timeScale.Resume();
  }
  _windows.HideWindow(EUIGameWindow::Debug);
  _windows.ShowWindow(EUIGameWindow::DebugButton);
}

void DebugController::ShowParams() {
  for (const ECharacterParams param : EnumValues<ECharacterParams>()) {
    // The parameter's number is the index, so the view needs a text for each one in enum order;
    // `at` throws if the list is too short.
    _view.ParamsText.at(static_cast<int>(param))->SetText(_report.Line(param));
  }
  ShowPage(_view.ParamsPanel);
}

void DebugController::ShowPage(const SceneObject& page) {
  // Pages are told apart by address, so the argument must be one of the view's own two panels. A
  // copy or another object would hide both.
  _view.DebugPanel.SetActive(&page == &_view.DebugPanel);
  _view.ParamsPanel.SetActive(&page == &_view.ParamsPanel);
}

}
