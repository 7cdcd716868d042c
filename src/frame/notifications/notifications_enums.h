#pragma once

#include "platform/core/enum_names.h"

namespace Common::Notifications::inline Enums {

/// The reminders to come back.
NAMED_ENUM(ENotification, Notification_1, Notification_2);

NAMED_ENUM(EOtherNotifications, Stamina);

}
