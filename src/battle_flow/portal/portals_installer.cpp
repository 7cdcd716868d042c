/*
 * Registers the portal feature in a container: the settings as a value, the buttons canvas from
 * its template and the controllers by type.
 */
#include "battle_flow/portal/portals_installer.h"

#include "battle_flow/portal/portal_controllers.h"
#include "battle_flow/portal/portal_select_controller.h"
#include "battle_flow/portal/portal_storage.h"

namespace Game::Portal::inline Installers {

void PortalsInstaller::Install(Container& container) const {
  // `PortalFactory` takes these settings in its constructor.
  container.BindValue(Portals);
  BindFromTemplate(container, Buttons);
  container.Bind<PortalController>();
  container.Bind<PortalFactory>();
  container.Bind<PortalStorage>();
  container.Bind<PortalSelectController>();
  container.Bind<PortalRaycastController>();
  container.Bind<PortalButtonsDisplayController>();
}

}
