/*
 * Declares the installer that holds the energy panel's template and binds the panel.
 */
#pragma once

#include "hub/energy_recovery/energy_recovery_canvas_view.h"
#include "platform/core/container.h"

namespace Meta::EnergyRecovery::inline Installers {

struct EnergyRecoveryInstaller {
  Template<EnergyRecoveryCanvasView> Window;

  void Install(Container& container) const;
};

}
