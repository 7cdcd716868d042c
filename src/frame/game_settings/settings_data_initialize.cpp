/*
 * Builds a full set of defaults once and offers it to the store, which decides how much of it to
 * take.
 */
#include "frame/game_settings/settings_data_initialize.h"

#include <utility>

namespace Common::GameSettings::inline Controllers {

void SettingsDataInitialize::Initialize() {
  if (std::exchange(_isInitialized, true)) return;
  SettingsData defaults;
  for (const ESettingsToggle toggle : EnumValues<ESettingsToggle>()) defaults.SettingsToggles[toggle] = true;
  // A system language that names no member of `ELanguage`, such as "French", becomes English.
  defaults.Language = ParseEnum<ELanguage>(_device.SystemLanguage).value_or(ELanguage::English);
  _storage.SetupDefaultValues(defaults);
}

}
