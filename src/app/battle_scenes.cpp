#include "app/scenes.h"

namespace App {

void InstallClassicScene(Container& scene) { InstallSceneFrame(scene, Common::Mediators::ESceneType::Classic); }

void InstallHeroVsHeroScene(Container& scene) { InstallSceneFrame(scene, Common::Mediators::ESceneType::HeroVsHero); }

void InstallAdventureScene(Container& scene) { InstallSceneFrame(scene, Common::Mediators::ESceneType::Adventure); }

}
