#pragma once

#include <string>

#include "frame/config/config_enums.h"
#include "frame/rewarded_ad/rewarded_ad.h"
#include "platform/loop/game_loop.h"

namespace App {

/// What can differ between two builds of the game. The defaults are the game as it ships.
struct BuildOptions {
  bool DeveloperTools = false;
  /// Takes the place of the stub that never has an advert.
  Plugins::RewardedAd::IAdController* Ads = nullptr;
  OrderedMap<Common::Config::EConfigType, std::string> ConfigOverrides;
};

/// The whole game, for a `GameLoop` to run.
GameSetup Emberroad(const BuildOptions& options);

}
