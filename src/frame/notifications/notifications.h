#pragma once

#include <string>

#include "frame/notifications/notifications_enums.h"
#include "platform/core/interface.h"
#include "platform/core/ordered_map.h"

namespace Common::Notifications {

inline namespace Data {

struct NotificationData {
  /// Shown as it stands.
  std::string Title;
  /// Fills the key "Notifications/{0}".
  std::string Text;
  /// The delay: hours for a reminder, minutes for the energy notice.
  float FireTime = 0;
  std::string SmallIcon;
  std::string LargeIcon;
};

}

inline namespace Settings {

struct NotificationsDataSettings {
  OrderedMap<ENotification, NotificationData> Reminders;
  OrderedMap<EOtherNotifications, NotificationData> Others;

  const NotificationData* GetNotificationData(ENotification notification) const { return Reminders.Find(notification); }
  const NotificationData* GetOtherNotificationData(EOtherNotifications notification) const {
    return Others.Find(notification);
  }
};

struct StaminaMinTimerSettings {
  /// A refill of no more minutes than this is not worth a notice.
  int MINTimer = 0;
};

}

inline namespace Interfaces {

struct INotificationController : Interface {
  /// Schedules one notification, `FireTime` minutes from now.
  virtual void SendNotificationMin(const NotificationData& data) = 0;
};

struct IStaminaNotification : Interface {};

}

}
