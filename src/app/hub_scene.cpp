#include "app/scenes.h"

namespace App {

void InstallHubScene(Container& scene) { InstallSceneFrame(scene, Common::Mediators::ESceneType::Meta); }

}
