/*
 * Offers one record through two interfaces, one for reading and changing settings and one for the
 * start-up step. Loading and saving come from `RecordStorage`, whose `Save` only raises
 * `OnChange`; the writing is done by whoever subscribes.
 */
#pragma once

#include "frame/data_storage/record_storage.h"
#include "frame/game_settings/game_settings.h"

namespace Common::GameSettings::inline Controllers {

/// Saves the three switches and the language.
class SettingsDataStorage final : public ISettingsDataStorage,
                                  public ISettingsDataStorageInitialize,
                                  public DataStorage::RecordStorage<SettingsData> {
 public:
  // This is the key of the saved record, so another text would leave existing settings unread.
  SettingsDataStorage() : RecordStorage("SettingsDataStorage") {}

  bool GetToggleValue(ESettingsToggle toggle) const override { return Record().SettingsToggles.ValueOr(toggle); }
  ELanguage Language() const override { return Record().Language.value_or(ELanguage::English); }
  void ChangeSettingsToggle(ESettingsToggle toggle, bool value) override;
  void ChangeLanguage(ELanguage language) override;

  bool HasData() const override { return HasRecord(); }
  void SetupDefaultValues(const SettingsData& settingsData) override;
};

}
