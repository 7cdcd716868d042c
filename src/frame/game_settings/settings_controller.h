/*
 * Stands between those who change the settings and the store, the localization and the listeners.
 * A language goes to the localization and then the store; a toggle goes to the store and then out
 * as an event.
 */
#pragma once

#include "frame/game_settings/game_settings.h"
#include "frame/localization/localization.h"
#include "frame/mediators/mediators.h"

namespace Common::GameSettings::inline Controllers {

/// Stores and announces changes of the settings, and applies the stored language at start-up.
class SettingsController final : public ISettingsController, public Mediators::IPreInitialize {
 public:
  SettingsController(ISettingsDataStorage& storage, Localization::ILocalization& localization)
      : _storage(storage), _localization(localization) {}

  Mediators::EInitializationOrder InitializationOrder() const override {
    // `SettingsDataInitialize` runs as `First` and fills in a missing language. Before that, the
    // store would answer with its English fallback.
    return Mediators::EInitializationOrder::Second;
  }
  void Initialize() override;

  void SetupLanguage(ELanguage language) override;
  void ChangeToggle(ESettingsToggle toggle, bool value) override;

 private:
  ISettingsDataStorage& _storage;
  Localization::ILocalization& _localization;
  bool _isInitialized = false;
};

}
