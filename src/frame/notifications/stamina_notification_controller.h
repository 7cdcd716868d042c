/*
 * Turns the player's missing energy into one scheduled notice on quitting. The wording comes from
 * the notification settings, the current amount from the currency storage, and the maximum and the
 * refill pace from the currency data. The notice then goes to the notification controller, which
 * does the scheduling.
 */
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
  StaminaNotificationController(INotificationController& scheduler, const NotificationsDataSettings& notifications,
                                const StaminaMinTimerSettings& minTimer,
                                const GameSettings::ISettingsDataStorage& stored,
                                const Currency::ICurrencyStorage& currencies,
                                const DataProviders::ICurrencyDataProvider& currencyData)
      : _scheduler(scheduler),
        _notifications(notifications),
        _minTimer(minTimer),
        _stored(stored),
        _currencies(currencies),
        _currencyData(currencyData) {}

  // Sends nothing if no stamina notice is configured, if notifications are switched off, if the
  // energy is full, or if the refill takes no longer than the minimum.
  void OnApplicationQuit() override;

 private:
  // Takes `FireTime` as minutes, so the refill time is converted from seconds before it is handed
  // over.
  INotificationController& _scheduler;
  const NotificationsDataSettings& _notifications;
  const StaminaMinTimerSettings& _minTimer;
  const GameSettings::ISettingsDataStorage& _stored;
  const Currency::ICurrencyStorage& _currencies;
  const DataProviders::ICurrencyDataProvider& _currencyData;
};

}
