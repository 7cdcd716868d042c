/*
 * Binds the energy panel's window, made from its template, and the controller that works it
 * through `IEnergyRecoveryView`.
 */
#include "hub/energy_recovery/energy_recovery_installer.h"

#include "hub/energy_recovery/energy_recovery_controller.h"
#include "platform/scene/scene.h"

namespace Meta::EnergyRecovery::inline Installers {

void EnergyRecoveryInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  container.Bind<EnergyRecoveryController>();
}

}
