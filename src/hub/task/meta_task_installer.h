/*
 * Holds the task window's template, the mission card's template and the icons, and binds them.
 */
#pragma once

#include "hub/task/task_views.h"
#include "platform/core/container.h"

namespace Meta::Task::inline Installers {

struct MetaTaskInstaller {
  Template<TaskCanvasView> Window;
  Template<MissionView> Card;
  MissionIconSettings Icons;

  void Install(Container& container) const;
};

}
