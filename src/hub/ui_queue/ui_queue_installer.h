#pragma once

#include "hub/ui_queue/ui_queue_controller.h"

namespace Meta::UiQueue::inline Installers {

struct UiQueueInstaller {
  void Install(Container& container) const { container.Bind<UiQueueController>(); }
};

}
