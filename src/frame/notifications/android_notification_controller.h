/*
 * Puts reminders and single notices on the platform's schedule. The start-up, pause, settings and
 * language events end in one refresh. The refresh and the single notices share one sending step,
 * which translates the text and turns the delay into a point in time.
 */
#pragma once

#include "frame/game_settings/game_settings.h"
#include "frame/localization/localization.h"
#include "frame/mediators/mediators.h"
#include "frame/notifications/notifications.h"
#include "frame/time_providers/time_providers.h"
#include "platform/core/outside_services.h"

namespace Common::Notifications::inline Controllers {

/// Keeps two reminders scheduled, counted from when the player was last here and worded in the current language.
class AndroidNotificationController final : public INotificationController,
                                            public Mediators::IInitialize,
                                            public Mediators::IPauseListener {
 public:
  // Subscribes to setting and language changes at once, so a refresh can be asked for before
  // `Initialize`; it then sends nothing.
  AndroidNotificationController(INotificationService& service, const NotificationsDataSettings& notifications,
                                const TimeProviders::ITimeProvider& time, GameSettings::ISettingsController& settings,
                                const GameSettings::ISettingsDataStorage& stored,
                                Localization::ILocalization& localization);

  void Initialize() override;
  // Acts on the return from a pause, not on its beginning.
  void OnApplicationPause(bool value) override;
  void SendNotificationMin(const NotificationData& data) override;

 private:
  // Cancels before it schedules, so repeated calls do not pile up duplicates.
  void RefreshReminders();
  void Send(const NotificationData& data, TimeSpan unit);

  INotificationService& _service;
  const NotificationsDataSettings& _notifications;
  const TimeProviders::ITimeProvider& _time;
  const GameSettings::ISettingsDataStorage& _stored;
  const Localization::ILocalization& _localization;
  // While this is false the channel is not registered yet, and `Send` drops what it is given.
  bool _isInitialized = false;
  // The handlers capture `this`, so the subscriptions must not outlive the controller.
  Subscriptions _subscriptions;
};

}
