#pragma once

#include "platform/core/enum_names.h"

namespace Common::GameSettings::inline Enums {

NAMED_ENUM(ESettingsToggle, Notification, Sound, Music);

/// The name of a member is the name of its column in the translation tables.
NAMED_ENUM(ELanguage, Russian, English);

}
