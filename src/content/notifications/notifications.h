#pragma once

#include "frame/notifications/notifications.h"

namespace Content {

Common::Notifications::NotificationsDataSettings NotificationTable();

constexpr Common::Notifications::StaminaMinTimerSettings ShortestEnergyNotice{.MINTimer = 15};

}
