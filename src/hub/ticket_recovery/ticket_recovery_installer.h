/*
 * Carries the ticket window's template and installs the window with its controller.
 */
#pragma once

#include "hub/ticket_recovery/ticket_recovery_view.h"
#include "platform/core/container.h"

namespace Meta::TicketRecovery::inline Installers {

struct TicketRecoveryInstaller {
  Template<TicketRecoveryView> Window;

  void Install(Container& container) const;
};

}
