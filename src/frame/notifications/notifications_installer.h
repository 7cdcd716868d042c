/*
 * Carries the notification settings into a scene's container, along with the controllers that use
 * them.
 */
#pragma once

#include "frame/notifications/notifications.h"
#include "platform/core/container.h"

namespace Common::Notifications::inline Installers {

struct AndroidNotificationInstaller {
  NotificationsDataSettings Notices;
  StaminaMinTimerSettings MinTimer;

  void Install(Container& container) const;
};

}
