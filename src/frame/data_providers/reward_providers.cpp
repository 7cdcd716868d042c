/*
 * Loads the reward tables and completes the battle results.
 */
#include "frame/data_providers/reward_providers.h"

namespace Common::DataProviders::inline Controllers {

void ResultRewardDataProvider::LoadTexts() {
  Load(Config::EConfigType::RewardResultConfig, _results);
  // Adds an empty entry for each game type not loaded, because the getters use `At`. It must
  // follow `Load`, which replaces the whole map.
  for (const auto gameType : EnumValues<GameMode::EGameType>()) {
    if (!_results.Contains(gameType)) _results[gameType] = {};
  }
}

void LevelRewardDataProvider::LoadTexts() { Load(Config::EConfigType::LevelRewardConfig, _rewards); }

void LootBoxDataProvider::LoadTexts() { Load(Config::EConfigType::LootBoxDataConfig, _lootBoxes); }

void LootBoxRewardDataProvider::LoadTexts() { Load(Config::EConfigType::LootBoxRewardConfig, _contents); }

}
