/*
 * Lets a container install the queue of self-opening pop-ups.
 */
#pragma once

#include "platform/core/container.h"

namespace Meta::UiQueue::inline Installers {

struct UiQueueInstaller {
  void Install(Container& container) const;
};

}
