/*
 * Lists the scenes and start-up stages, and maps each scene to the name it is loaded under.
 */
#pragma once

#include "platform/core/enum_names.h"

namespace Common::Mediators::inline Enums {

NAMED_ENUM(ESceneType, Preloader, Meta, Classic, HeroVsHero, Adventure);
NAMED_ENUM(EInitializationOrder, First, Second, Third);

/// The name under which the scene is loaded.
constexpr const char* SceneName(ESceneType scene) {
  // Indexed by the enumerator's value, so the entries must keep the order of `ESceneType`:
  // `Classic` gives "GameScene".
  constexpr const char* Names[] = {"PreloaderScene", "MetaScene", "GameScene", "HeroFightScene", "AdventureScene"};
  return Names[static_cast<int>(scene)];
}

}
