#include "frame/game_settings/settings_panel_controller.h"

namespace Common::GameSettings::inline Controllers {

SettingsPanelController::SettingsPanelController(const SettingsPanelParts& panel,
                                                 ISettingsController& settingsController,
                                                 const ISettingsDataStorage& settingsDataStorage,
                                                 Sound::ISoundController& soundController, ILinkOpener& links)
    : _panel(panel), _settingsDataStorage(settingsDataStorage) {
  for (SettingsToggleView* row : panel.SettingsToggle) {
    _panelSubscriptions += row->ToggleSwitchView.SwitchButton.OnClick.Subscribe([row, &settingsController] {
      row->ToggleSwitchView.Switch();
      settingsController.ChangeToggle(row->SettingsToggle, row->ToggleSwitchView.Value());
    });
  }
  for (LanguageButtonView* choice : panel.LanguageButtons) {
    _panelSubscriptions += choice->Button.OnClick.Subscribe([choice, &settingsController, &soundController] {
      soundController.PlayClip(Sound::ESound::UI_Change);
      settingsController.SetupLanguage(choice->Language);
    });
  }
  const auto opening = [&links](const std::string& address) {
    return [&links, address] {
      if (!address.empty()) links.OpenUrl(address);
    };
  };
  _panelSubscriptions += panel.Privacy.OnClick.Subscribe(opening(panel.PrivacyAddress));
  _panelSubscriptions += panel.Terms.OnClick.Subscribe(opening(panel.TermsAddress));
}

void SettingsPanelController::Initialize() {
  for (SettingsToggleView* row : _panel.SettingsToggle) {
    row->ToggleSwitchView.Initialize(_settingsDataStorage.GetToggleValue(row->SettingsToggle));
  }
}

}
