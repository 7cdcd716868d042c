/*
 * Binds the activation settings together with the wrapper whose constructor uses them to activate
 * the service.
 */
#include "frame/analytics_controllers/analytics_controllers_installer.h"

#include "frame/analytics_controllers/telemetry_analytic_wrapper.h"

namespace Plugins::AnalyticsControllers::inline Installers {

void AnalyticsInstaller::Install(Container& container) const {
  container.BindValue(Telemetry);
  container.Bind<TelemetryAnalyticWrapper>();
}

}
