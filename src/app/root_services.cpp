#include "app/game.h"
#include "app/scenes.h"
#include "content/preloader/preloader_screen.h"
#include "frame/debug_game/debug_game_installer.h"
#include "frame/loading_screen/loading_screen_installer.h"
#include "frame/time_providers/time_providers_installer.h"
#include "frame/version/version_installer.h"

namespace App {

void InstallRootServices(Container& root, const BuildOptions& options) {
  root.Install(Common::DebugGame::DebugSettingsInstaller{{.IsEnableDebug = options.DeveloperTools}});
  root.Install(Common::Version::ApplicationVersionInstaller{});
  root.Install(Common::TimeProviders::TimeProviderInstaller{});
  root.Install(Common::LoadingScreen::LoadingScreenInstaller{Content::LoadingOverlay});
}

}
