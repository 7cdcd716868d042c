/*
 * Changes the settings record and saves it, except for defaults, which stay unsaved until the next
 * change.
 */
#include "frame/game_settings/settings_data_storage.h"

namespace Common::GameSettings::inline Controllers {

void SettingsDataStorage::ChangeSettingsToggle(ESettingsToggle toggle, bool value) {
  const bool* stored = Record().SettingsToggles.Find(toggle);
  // A toggle with no entry is stored even when the new value is false.
  if (stored && *stored == value) return;
  Record().SettingsToggles[toggle] = value;
  Save();
}

void SettingsDataStorage::ChangeLanguage(ELanguage language) {
  Record().Language = language;
  Save();
}

void SettingsDataStorage::SetupDefaultValues(const SettingsData& settingsData) {
  if (!HasData()) Adopt(settingsData);
  // Fills only the language of a stored record and leaves its toggles alone.
  if (!Record().Language) Record().Language = settingsData.Language;
}

}
