/*
 * Binds the ticket window from its template, and its controller as a single instance of the
 * container.
 */
#include "hub/ticket_recovery/ticket_recovery_installer.h"

#include "hub/ticket_recovery/ticket_recovery_controller.h"
#include "platform/scene/scene.h"

namespace Meta::TicketRecovery::inline Installers {

void TicketRecoveryInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  container.Bind<TicketRecoveryController>();
}

}
