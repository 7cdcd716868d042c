#pragma once

#include "hub/energy_recovery/energy_recovery_canvas_view.h"
#include "hub/energy_recovery/energy_recovery_controller.h"
#include "platform/scene/scene.h"

namespace Meta::EnergyRecovery::inline Installers {

struct EnergyRecoveryInstaller {
  Template<EnergyRecoveryCanvasView> Window;

  void Install(Container& container) const {
    BindFromTemplate(container, Window);
    container.Bind<EnergyRecoveryController>();
  }
};

}
