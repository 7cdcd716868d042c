/*
 * Binds the queue's controller as a single instance of the container.
 */
#include "hub/ui_queue/ui_queue_installer.h"

#include "hub/ui_queue/ui_queue_controller.h"

namespace Meta::UiQueue::inline Installers {

void UiQueueInstaller::Install(Container& container) const { container.Bind<UiQueueController>(); }

}
