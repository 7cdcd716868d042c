/*
 * Declares the table of icons for the kinds of task.
 */
#pragma once

#include "platform/core/ordered_map.h"
#include "platform/ui/sprite.h"
#include "progression/task/task_enums.h"

namespace Content {

OrderedMap<Common::Task::ETaskType, Sprite> TaskIcons();

}
