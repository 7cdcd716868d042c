#pragma once

#include "platform/core/container.h"

namespace Common::Task::inline Installers {

/// Goes after the providers: the first period is drawn from the list that the task provider's start-up fills.
struct TaskInstaller {
  void Install(Container& container) const;
};

}
