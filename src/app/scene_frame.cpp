/*
 * Installs the services common to all scenes, starting with the mediators, so these initialize
 * ahead of whatever the scene adds afterwards.
 */
#include "app/scenes.h"
#include "frame/analytics/analytics_installers.h"
#include "frame/mediators/mediators_installers.h"
#include "frame/panel_animation/panel_animation_installer.h"
#include "frame/routine_manager/routine_manager_installer.h"

namespace App {

void InstallSceneFrame(Container& scene, Common::Mediators::ESceneType sceneType) {
  // Only the preloader gets the remote mediators, which take no scene type; the other scenes pass
  // theirs on.
  if (sceneType == Common::Mediators::ESceneType::Preloader) {
    scene.Install(Common::Mediators::MediatorsRemoteInstaller{});
  } else {
    scene.Install(Common::Mediators::MediatorsInstaller{sceneType});
  }
  scene.Install(Common::Mediators::AnalyticsAndPauseMediatorInstaller{});
  scene.Install(Common::Analitycs::AnalitycsInstaller{});
  scene.Install(Common::RoutineManager::RoutineManagerInstaller{});
  scene.Install(Common::PanelAnimation::PanelAnimationInstaller{});
}

}
