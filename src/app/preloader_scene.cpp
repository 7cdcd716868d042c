/*
 * Builds the opening scene from the common frame, whose Preloader type selects the remote
 * mediators, then the title screen, the licence line and the preloader's own analytics.
 */
#include "app/scenes.h"
#include "content/preloader/preloader_screen.h"
#include "frame/analytics/analytics_installers.h"
#include "frame/preloader/preloader_installer.h"

namespace App {

void InstallPreloaderScene(Container& scene) {
  InstallSceneFrame(scene, Common::Mediators::ESceneType::Preloader);
  scene.Install(
      Preloader::StartGame::PreloaderMonoInstaller{.StartGame = Content::TitleScreen, .License = Content::LicenseLine});
  scene.Install(Preloader::Analytics::PreloaderAnalyticsInstaller{});
}

}
