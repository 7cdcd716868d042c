/*
 * Connects the settings panel to the settings. Clicks are wired in the constructor and flow
 * outwards to the settings, the sound and the links, while `Initialize` brings the stored toggle
 * values into the view.
 */
#include "frame/game_settings/settings_panel_controller.h"

namespace Common::GameSettings::inline Controllers {

SettingsPanelController::SettingsPanelController(const SettingsPanelParts& panel, ISettingsController& settings,
                                                 const ISettingsDataStorage& stored, Sound::ISoundController& sound,
                                                 ILinkOpener& links)
    : _panel(panel), _stored(stored) {
  for (SettingsToggleView* row : panel.SettingsToggle) {
    _panelSubscriptions += row->ToggleSwitchView.SwitchButton.OnClick.Subscribe([row, &settings] {
      // The view must switch first, because the next line passes on its value after the click.
      row->ToggleSwitchView.Switch();
      settings.ChangeToggle(row->SettingsToggle, row->ToggleSwitchView.Value());
    });
  }
  for (LanguageButtonView* choice : panel.LanguageButtons) {
    _panelSubscriptions += choice->Button.OnClick.Subscribe([choice, &settings, &sound] {
      // The sound also plays for the language already in use, where `SetupLanguage` returns early.
      sound.PlayClip(Sound::ESound::UI_Change);
      settings.SetupLanguage(choice->Language);
    });
  }
  const auto opening = [&links](const std::string& address) {
    // The address is copied because the handler outlives this call; an empty one makes the click
    // do nothing.
    return [&links, address] {
      if (!address.empty()) links.OpenUrl(address);
    };
  };
  _panelSubscriptions += panel.Privacy.OnClick.Subscribe(opening(panel.PrivacyAddress));
  _panelSubscriptions += panel.Terms.OnClick.Subscribe(opening(panel.TermsAddress));
}

void SettingsPanelController::Initialize() {
  for (SettingsToggleView* row : _panel.SettingsToggle) {
    // Sets the view directly and not through `ChangeToggle`, so showing the stored values neither
    // saves nor announces anything.
    row->ToggleSwitchView.Initialize(_stored.GetToggleValue(row->SettingsToggle));
  }
}

}
