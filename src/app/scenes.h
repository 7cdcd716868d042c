#pragma once

#include "frame/mediators/mediators_enums.h"
#include "platform/core/container.h"

namespace App {

struct BuildOptions;

// Within each list, the order of the installers is the order in which services are created, hear events, initialize
// and update. Only a dependency is created ahead of its turn.

/// The stores and the other services that last the whole game.
void InstallRootServices(Container& root, const BuildOptions& options);
/// What every scene needs; it opens each scene's list.
void InstallSceneFrame(Container& scene, Common::Mediators::ESceneType sceneType);

void InstallPreloaderScene(Container& scene);
void InstallHubScene(Container& scene);
void InstallClassicScene(Container& scene);
void InstallHeroVsHeroScene(Container& scene);
void InstallAdventureScene(Container& scene);

}
