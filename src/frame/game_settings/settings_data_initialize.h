#pragma once

#include "frame/game_settings/game_settings.h"
#include "frame/mediators/mediators.h"
#include "platform/core/device_info.h"

namespace Common::GameSettings::inline Controllers {

/// Makes the settings of the first start: everything on, in the device's language if the game speaks it.
class SettingsDataInitialize final : public ISettingsDataInitialize, public Mediators::IPreInitialize {
 public:
  SettingsDataInitialize(ISettingsDataStorageInitialize& storage, const DeviceInfo& device)
      : _storage(storage), _device(device) {}

  Mediators::EInitializationOrder InitializationOrder() const override {
    return Mediators::EInitializationOrder::First;
  }
  void Initialize() override;

 private:
  ISettingsDataStorageInitialize& _storage;
  const DeviceInfo& _device;
  bool _isInitialized = false;
};

}
