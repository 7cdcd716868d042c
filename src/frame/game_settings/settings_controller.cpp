/*
 * Applies changes of the settings and hands them to the store.
 */
#include "frame/game_settings/settings_controller.h"

#include <utility>

namespace Common::GameSettings::inline Controllers {

void SettingsController::Initialize() {
  if (!std::exchange(_isInitialized, true)) SetupLanguage(_storage.Language());
}

void SettingsController::SetupLanguage(ELanguage language) {
  const std::string name = EnumName(language);
  // A language already shown is not stored again, so start-up saves nothing when the two agree.
  if (_localization.CurrentLanguage() == name) return;
  _localization.SetLanguage(name);
  _storage.ChangeLanguage(language);
}

void SettingsController::ChangeToggle(ESettingsToggle toggle, bool value) {
  // Stored before the event, so a subscriber that reads the store finds the new value.
  _storage.ChangeSettingsToggle(toggle, value);
  OnToggleChange.Raise(toggle, value);
}

}
