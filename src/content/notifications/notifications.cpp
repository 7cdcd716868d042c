/*
 * Fills the frame's notification table with two timed reminders and a stamina notice, which Notice
 * gives the same title and icons.
 */
#include "content/notifications/notifications.h"

namespace Content {
namespace {

Common::Notifications::NotificationData Notice(std::string text, float delay) {
  return {.Title = "Emberroad",
          .Text = std::move(text),
          .FireTime = delay,
          .SmallIcon = "emberroad_small",
          .LargeIcon = "emberroad"};
}

}

Common::Notifications::NotificationsDataSettings NotificationTable() {
  using enum Common::Notifications::ENotification;
  using enum Common::Notifications::EOtherNotifications;
  // Reminders and the rest are keyed by different enums; the stamina entry has a delay of 0.
  return {.Reminders = {{Notification_1, Notice("ROAD_AWAITS", 24)}, {Notification_2, Notice("MONSTERS_RETURN", 72)}},
          .Others = {{Stamina, Notice("ENERGY_FULL", 0)}}};
}

}
