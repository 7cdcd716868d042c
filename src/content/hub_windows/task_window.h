/*
 * Declares the builders of the task window and of a mission's card.
 */
#pragma once

#include "hub/task/task_views.h"

namespace Content {

Meta::Task::TaskCanvasView& TaskWindow(SceneObject& root);
Meta::Task::MissionView& MissionCard(SceneObject& root);

}
