#pragma once

#include <optional>

#include "frame/game_settings/game_settings_enums.h"
#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "platform/core/ordered_map.h"
#include "platform/core/record.h"

namespace Common::GameSettings {

inline namespace Data {

/// The player's choices in the settings windows.
struct SettingsData {
  OrderedMap<ESettingsToggle, bool> SettingsToggles;
  /// Empty only in a stored record that lacks it, until the start-up step has filled the gap.
  std::optional<ELanguage> Language;

  RECORD_FIELDS(SettingsToggles, Language);
};

}

inline namespace Interfaces {

/// Applies and stores what the settings windows ask for.
struct ISettingsController : Interface {
  /// Raised after every `ChangeToggle`, whether or not the value has changed.
  Event<ESettingsToggle, bool> OnToggleChange;

  virtual void SetupLanguage(ELanguage language) = 0;
  virtual void ChangeToggle(ESettingsToggle toggle, bool value) = 0;
};

struct ISettingsDataStorage : Interface {
  virtual bool GetToggleValue(ESettingsToggle toggle) const = 0;
  virtual ELanguage Language() const = 0;
  virtual void ChangeSettingsToggle(ESettingsToggle toggle, bool value) = 0;
  virtual void ChangeLanguage(ELanguage language) = 0;
};

/// The settings store as its start-up step sees it.
struct ISettingsDataStorageInitialize : Interface {
  virtual bool HasData() const = 0;
  /// Takes the record when there is none, or its language when the stored one has none. Nothing is saved.
  virtual void SetupDefaultValues(const SettingsData& settingsData) = 0;
};

struct ISettingsDataInitialize : Interface {};

}

}
