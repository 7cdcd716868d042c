/*
 * Ties the two ways out of the battle's settings window, its back button and its empty space, to
 * one action that returns to the pause window. The settings themselves are left to the base panel
 * controller.
 */
#include "battle_flow/settings/game_settings.h"

namespace Game::GameSettings::inline Controllers {

using Common::Sound::ESound;
using UI::EUIGameWindow;

GameSettings::GameSettings(const GameSettingsCanvasView& view, UI::IUIGameManager& windows,
                           Common::GameSettings::ISettingsController& settings,
                           const Common::GameSettings::ISettingsDataStorage& stored,
                           Common::Sound::ISoundController& sound, ILinkOpener& links)
    : SettingsPanelController(view, settings, stored, sound, links) {
  // Holds references to the constructor's arguments and not to members, so the window manager and
  // the sound controller must outlive both subscriptions.
  const auto backToPause = [&windows, &sound] {
    windows.HideWindow(EUIGameWindow::Settings);
    windows.ShowWindow(EUIGameWindow::Pause);
    sound.PlayClip(ESound::UI_Change);
  };
  _subscriptions += view.BackButton.OnClick.Subscribe(backToPause);
  _subscriptions += view.EmptySpace.OnClick.Subscribe(backToPause);
}

}
