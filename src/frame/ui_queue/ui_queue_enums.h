#pragma once

#include "platform/core/enum_names.h"

namespace Common::UiQueue::inline Enums {

/// A higher priority is shown first.
NAMED_ENUM(EWindowQueuePriority, Low, Medium, High);

}
