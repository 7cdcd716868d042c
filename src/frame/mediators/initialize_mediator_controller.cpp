/*
 * Runs a scene's start-up once its container is built. Both variants prepare data and services
 * before they start the controllers; they differ in when the launch is reported and in whether
 * adverts are set up.
 */
#include "frame/mediators/initialize_mediator_controller.h"

#include <algorithm>

namespace Common::Mediators::inline Controllers {

SceneStartUp::SceneStartUp(ESceneType sceneType, Container& container, Sound::ISoundInitialize& soundInitialize,
                           Analitycs::IAnalyticsSceneController& launches)
    : _sceneType(sceneType), _container(container), _soundInitialize(soundInitialize), _launches(launches) {}

// The lists are asked for here and not in the constructor, which would create their members ahead of their turn and
// so change the order in which they hear events.
void SceneStartUp::Prepare() {
  // Providers go first because later steps read them: the level reward setup takes its levels from
  // the configuration.
  for (IDataInitialize* provider : _container.ResolveAll<IDataInitialize>()) provider->SetupData();

  All<IPreInitialize> preInitializes = _container.ResolveAll<IPreInitialize>();
  // The sort is stable, so services of the same group keep the order in which the container lists
  // them.
  std::ranges::stable_sort(preInitializes,
                           [](auto* a, auto* b) { return a->InitializationOrder() < b->InitializationOrder(); });
  for (IPreInitialize* service : preInitializes) service->Initialize();

  _soundInitialize.Initialize(_sceneType);
}

void SceneStartUp::ReportLaunch() { _launches.Initialize(_sceneType); }

void SceneStartUp::InitializeControllers() {
  // Has to follow Prepare: LevelUpdateHandler, for one, looks up level rewards that are set up
  // there.
  for (IInitialize* controller : _container.ResolveAll<IInitialize>()) controller->Initialize();
}

InitializeMediatorController::InitializeMediatorController(
    ESceneType sceneType, Container& container, Sound::ISoundInitialize& soundInitialize,
    Analitycs::IAnalyticsSceneController& launches, Plugins::RewardedAd::IRewardedAdInitializeController& adverts)
    : SceneStartUp(sceneType, container, soundInitialize, launches), _adverts(adverts) {}

void InitializeMediatorController::AfterBuild() {
  Prepare();
  ReportLaunch();
  // Comes before the controllers, so they start with the advert setup already called.
  _adverts.Initialize();
  InitializeControllers();
}

void InitializeMediatorRemoteController::AfterBuild() {
  // Reported first, so a failure in Prepare cannot keep the launch from being reported.
  ReportLaunch();
  Prepare();
  InitializeControllers();
}

}
