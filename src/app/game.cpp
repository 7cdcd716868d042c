/*
 * Describes the game to the loop: one function that fills the root container, and a table from
 * scene name to the function that fills that scene.
 */
#include "app/game.h"

#include "app/scenes.h"

namespace App {

GameSetup Emberroad(const BuildOptions& options) {
  using enum Common::Mediators::ESceneType;
  // The options are captured by copy, so the function stays valid after the caller's temporary is
  // gone.
  return {.Root = [options](Container& root) { InstallRootServices(root, options); },
          .Scenes = {{SceneName(Preloader), InstallPreloaderScene},
                     {SceneName(Meta), InstallHubScene},
                     {SceneName(Classic), InstallClassicScene},
                     {SceneName(HeroVsHero), InstallHeroVsHeroScene},
                     {SceneName(Adventure), InstallAdventureScene}}};
}

}
