/*
 * Puts the controller that reads and compares application versions into the container.
 */
#include "frame/version/version_installer.h"

#include "frame/version/application_version_controller.h"

namespace Common::Version::inline Installers {

void ApplicationVersionInstaller::Install(Container& container) const {
  container.Bind<ApplicationVersionController>();
}

}
