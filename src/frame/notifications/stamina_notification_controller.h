#pragma once

#include "frame/currency/currency.h"
#include "frame/data_providers/currency_data.h"
#include "frame/game_settings/game_settings.h"
#include "frame/mediators/mediators.h"
#include "frame/notifications/notifications.h"

namespace Common::Notifications::inline Controllers {

/// When the game quits, schedules a notice for the time at which the player's energy will be full again.
class StaminaNotificationController final : public IStaminaNotification, public Mediators::IQuitListener {
 public:
  StaminaNotificationController(INotificationController& notificationController,
                                const NotificationsDataSettings& notifications, const StaminaMinTimerSettings& minTimer,
                                const GameSettings::ISettingsDataStorage& settingsDataStorage,
                                const Currency::ICurrencyStorage& currencyStorage,
                                const DataProviders::ICurrencyDataProvider& currencyDataProvider)
      : _notificationController(notificationController),
        _notifications(notifications),
        _minTimer(minTimer),
        _settingsDataStorage(settingsDataStorage),
        _currencyStorage(currencyStorage),
        _currencyDataProvider(currencyDataProvider) {}

  void OnApplicationQuit() override;

 private:
  INotificationController& _notificationController;
  const NotificationsDataSettings& _notifications;
  const StaminaMinTimerSettings& _minTimer;
  const GameSettings::ISettingsDataStorage& _settingsDataStorage;
  const Currency::ICurrencyStorage& _currencyStorage;
  const DataProviders::ICurrencyDataProvider& _currencyDataProvider;
};

}
