/*
 * Carries the telemetry settings, which must be filled in before `Install` binds them.
 */
#pragma once

#include "frame/analytics_controllers/analytics_controllers.h"
#include "platform/core/container.h"

namespace Plugins::AnalyticsControllers::inline Installers {

struct AnalyticsInstaller {
  TelemetryConfig Telemetry;

  void Install(Container& container) const;
};

}
