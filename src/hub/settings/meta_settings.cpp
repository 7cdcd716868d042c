/*
 * Adds to the shared settings panel what the hub needs: closing through the window manager, and a
 * sound on opening and closing. The close button and the empty space run the same handler.
 */
#include "hub/settings/meta_settings.h"

namespace Meta::Settings::inline Controllers {

using Common::Sound::ESound;
using UI::EUIMetaWindow;

MetaSettings::MetaSettings(const MetaSettingsCanvasView& view, UI::IUIMetaManager& windows,
                           Common::GameSettings::ISettingsController& settings,
                           const Common::GameSettings::ISettingsDataStorage& stored,
                           Common::Sound::ISoundController& sound, ILinkOpener& links)
    : SettingsPanelController(view, settings, stored, sound, links) {
  const auto closeSettings = [&windows, &sound] {
    windows.HidePanel(EUIMetaWindow::Settings);
    sound.PlayClip(ESound::UI_Change);
  };
  _subscriptions += view.CloseButton.OnClick.Subscribe(closeSettings);
  _subscriptions += view.EmptySpace.OnClick.Subscribe(closeSettings);
  // Played on the window event, so it sounds whichever caller opens the settings.
  _subscriptions += windows.OnWindowShow.Subscribe([&sound](EUIMetaWindow window) {
    if (window == EUIMetaWindow::Settings) sound.PlayClip(ESound::UI_Change);
  });
}

}
