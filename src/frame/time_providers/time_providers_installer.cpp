/*
 * Binds the clock class, so that the container can supply the time provider.
 */
#include "frame/time_providers/time_providers_installer.h"

#include "frame/time_providers/time_provider.h"

namespace Common::TimeProviders::inline Installers {

void TimeProviderInstaller::Install(Container& container) const { container.Bind<TimeProvider>(); }

}
