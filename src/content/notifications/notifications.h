/*
 * Supplies the notification table and a constant stamina setting whose timer is 15.
 */
#pragma once

#include "frame/notifications/notifications.h"

namespace Content {

Common::Notifications::NotificationsDataSettings NotificationTable();

inline constexpr Common::Notifications::StaminaMinTimerSettings ShortestEnergyNotice{.MINTimer = 15};

}
