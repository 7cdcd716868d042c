/*
 * Runs the pause window: its buttons continue the battle, open the settings or leave. The caption
 * comes from a virtual ChapterCaption, so chapters and adventures share everything else.
 */
#include "battle_flow/pause/pause_controllers.h"

#include "battle_flow/level/level_captions.h"
#include "frame/sound/sound_enums.h"

namespace Game::Pause::inline Controllers {

using Common::GameMode::EGameType;
using Common::Sound::ESound;
using UI::EUIGameWindow;

PauseWindowController::PauseWindowController(EGameType gameType, const PauseServices& services)
    : _services(services), _gameType(gameType) {
  _subscriptions += services.Window.ContinueButton.OnClick.Subscribe([this] { Continue(); });
  _subscriptions += services.Window.SettingsButton.OnClick.Subscribe([this] { OpenSettings(); });
  _subscriptions += services.Window.ExitButton.OnClick.Subscribe([this] { Leave(); });
  _subscriptions += services.Localization.OnLanguageChange.Subscribe([this] { WriteCaption(); });
  // Written at each opening, since the wave or stage may have moved on since the last pause.
  _subscriptions += services.Windows.OnWindowOpened.Subscribe([this](EUIGameWindow window) {
    if (window == EUIGameWindow::Pause) WriteCaption();
  });
}

void PauseWindowController::Continue() {
  _services.TimeScale.Resume();
  _services.Windows.HideWindow(EUIGameWindow::Pause);
  _services.Windows.ShowWindow(EUIGameWindow::PauseButton);
}

void PauseWindowController::OpenSettings() {
  // Time is not resumed here, so the battle stays stopped behind the settings.
  _services.Windows.HideWindow(EUIGameWindow::Pause);
  _services.Windows.ShowWindow(EUIGameWindow::Settings);
  _services.Sound.PlayClip(ESound::UI_Change);
}

void PauseWindowController::Leave() {
  _services.TimeScale.Resume();
  // Raised before the exit starts, because listeners may count on the fighters still being in
  // place.
  OnGameLeave.Raise(_gameType);
  _services.Exit.Start();
}

void PauseWindowController::WriteCaption() { _services.Window.ChapterText.SetText(ChapterCaption()); }

std::string PauseController::ChapterCaption() const {
  return Level::ChapterCaption(_services.Localization, _currencies, _level);
}

// An adventure has no last wave, so it is named by its stage number alone.
std::string PauseAdventureController::ChapterCaption() const {
  return Level::StageCaption(_services.Localization, _level);
}

}
