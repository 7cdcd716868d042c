#pragma once

#include "hub/ticket_recovery/ticket_recovery_controller.h"
#include "hub/ticket_recovery/ticket_recovery_view.h"
#include "platform/scene/scene.h"

namespace Meta::TicketRecovery::inline Installers {

struct TicketRecoveryInstaller {
  Template<TicketRecoveryView> Window;

  void Install(Container& container) const {
    BindFromTemplate(container, Window);
    container.Bind<TicketRecoveryController>();
  }
};

}
