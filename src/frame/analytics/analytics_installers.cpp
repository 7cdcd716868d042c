/*
 * Registers the event reporters, one set for ordinary scenes and a smaller one for the preloader.
 * The container must also be able to supply a mediator, since every reporter bound here takes one
 * in its constructor.
 */
#include "frame/analytics/analytics_installers.h"

#include "frame/analytics/analytics_helper.h"
#include "frame/analytics/analytics_scene_controller.h"
#include "frame/analytics/analytics_settings_controller.h"
#include "frame/analytics/preloader_start_analytics_controller.h"
#include "frame/analytics/task_analytics.h"

namespace Common::Analitycs::inline Installers {

void AnalitycsInstaller::Install(Container& container) const {
  container.Bind<AnalyticsSceneController>();
  // The three reporters around this line take the helper as a constructor argument.
  container.Bind<AnalyticsHelper>();
  container.Bind<AnalyticsSettingsController>();
  container.Bind<TaskAnalytics>();
}

}

namespace Preloader::Analytics::inline Installers {

void PreloaderAnalyticsInstaller::Install(Container& container) const {
  container.Bind<PreloaderStartAnalyticsController>();
}

}
