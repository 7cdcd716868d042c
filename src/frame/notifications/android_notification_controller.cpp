/*
 * Schedules the game's notifications through the platform service. A refresh cancels what is
 * scheduled and builds the reminders anew, so their delays count from that moment. Start-up, the
 * return from a pause, a change of the notification setting and a change of language all lead to
 * it. Nothing is sent until `Initialize` has registered the channel.
 */
#include "frame/notifications/android_notification_controller.h"

#include <utility>

#include "platform/core/texts.h"

namespace Common::Notifications::inline Controllers {
namespace {

const NotificationChannel ReminderChannel{
    .Id = "channel_id", .Name = "Notification Channel", .Description = "Reminder notifications", .Importance = 3};

}

AndroidNotificationController::AndroidNotificationController(INotificationService& service,
                                                             const NotificationsDataSettings& notifications,
                                                             const TimeProviders::ITimeProvider& time,
                                                             GameSettings::ISettingsController& settings,
                                                             const GameSettings::ISettingsDataStorage& stored,
                                                             Localization::ILocalization& localization)
    : _service(service), _notifications(notifications), _time(time), _stored(stored), _localization(localization) {
  // The new value in the event is ignored. The refresh reads the stored toggle, which must
  // therefore be up to date before the event is raised.
  _subscriptions += settings.OnToggleChange.Subscribe([this](GameSettings::ESettingsToggle toggle, bool) {
    if (toggle == GameSettings::ESettingsToggle::Notification) RefreshReminders();
  });
  _subscriptions += localization.OnLanguageChange.Subscribe([this] { RefreshReminders(); });
}

void AndroidNotificationController::Initialize() {
  // `exchange` returns the old flag, so a second call does nothing. The flag has to be set before
  // the refresh, because `Send` drops everything without it.
  if (std::exchange(_isInitialized, true)) return;
  _service.RegisterChannel(ReminderChannel);
  RefreshReminders();
}

void AndroidNotificationController::OnApplicationPause(bool value) {
  if (!value && _isInitialized) RefreshReminders();
}

void AndroidNotificationController::SendNotificationMin(const NotificationData& data) {
  Send(data, std::chrono::minutes(1));
}

void AndroidNotificationController::RefreshReminders() {
  // Cancelling comes before the check of the setting, so that switching notifications off also
  // clears what was scheduled. Notices from `SendNotificationMin` go too and are not rebuilt here.
  _service.CancelAll();
  if (!_stored.GetToggleValue(GameSettings::ESettingsToggle::Notification)) return;
  for (const ENotification reminder : EnumValues<ENotification>()) {
    // A reminder without an entry in the settings is skipped.
    if (const NotificationData* data = _notifications.GetNotificationData(reminder)) Send(*data, std::chrono::hours(1));
  }
}

// `unit` is the length of one step of `FireTime`: a value of 24 with an hour as unit gives 24 *
// 3600 = 86400 seconds from now.
void AndroidNotificationController::Send(const NotificationData& data, TimeSpan unit) {
  if (!_isInitialized) return;
  _service.Send({.Title = data.Title,
                 .Text = _localization.Get(Format("Notifications/{0}", data.Text)),
                 .FireTime = _time.CurrentTime() + SpanOfSeconds(data.FireTime * TotalSeconds(unit)),
                 .SmallIcon = data.SmallIcon,
                 .LargeIcon = data.LargeIcon},
                ReminderChannel.Id);
}

}
