/*
 * Registers the frame loop, the start-up and the pause, quit and analytics handling in a scene's
 * container. The first two installers differ in the start-up controller they bind and in where its
 * scene type comes from.
 */
#include "frame/mediators/mediators_installers.h"

#include "frame/analytics/analytics_mediator_controller.h"
#include "frame/mediators/application_mediators.h"
#include "frame/mediators/initialize_mediator_controller.h"
#include "frame/mediators/update_mediator_controller.h"
#include "platform/scene/scene.h"

namespace Common::Mediators::inline Installers {

void MediatorsInstaller::Install(Container& container) const {
  container.Bind<UpdateMediatorController>();
  container.Bind<InitializeMediatorController>(SceneType);
}

void MediatorsRemoteInstaller::Install(Container& container) const {
  container.Bind<UpdateMediatorController>();
  container.Bind<InitializeMediatorRemoteController>(ESceneType::Preloader);
}

void AnalyticsAndPauseMediatorInstaller::Install(Container& container) const {
  // Resolved at once, so the scene must be bound before this installer runs.
  Scene& scene = container.Resolve<Scene>();
  // The views live on scene objects, so each gets an object of its own here and is bound as a
  // ready instance.
  container.BindInstance(scene.CreateObject("PauseMediator").Add<PauseMediatorView>());
  container.BindInstance(scene.CreateObject("QuitMediator").Add<QuitMediatorView>());
  container.Bind<AnalyticsMediatorController>();
  container.Bind<PauseMediator>();
  container.Bind<QuitMediator>();
}

}
