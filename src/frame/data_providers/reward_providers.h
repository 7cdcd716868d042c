/*
 * Serves battle payouts, level rewards and loot boxes from tables that `SetupData` fills once.
 * Battle payouts are looked up in two steps, by game type and then by term, and the first step
 * relies on the entries that `LoadTexts` guarantees. The other lookups answer null for an unknown
 * key. A box's appearance and its contents live in two providers that are joined only by the box
 * id.
 */
#pragma once

#include "frame/data_providers/data_provider.h"
#include "frame/data_providers/reward_data.h"

namespace Common::DataProviders::inline Controllers {

/// What the battles of each game type pay.
class ResultRewardDataProvider final : public IResultRewardDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  // Call only after `SetupData`, since before it the map has no entry for `At` to find. A term
  // that is not listed falls back to the neutral value.
  int GetLoseParam(GameMode::EGameType gameType, Reward::EResultReward type) const override {
    return _results.At(gameType).LoseRewards.ValueOr(type);
  }
  int GetWinParam(GameMode::EGameType gameType, Reward::EResultReward type) const override {
    return _results.At(gameType).WinRewards.ValueOr(type);
  }
  // An empty list for a game type that the text leaves out, so callers can iterate without a
  // check.
  const std::vector<AdditionalRewardData>& AdditionalData(GameMode::EGameType gameType) const override {
    return _results.At(gameType).AdditionalRewards;
  }

 private:
  void LoadTexts() override;

  /// Has an entry for every game type.
  OrderedMap<GameMode::EGameType, ResultRewardData> _results;
};

/// The reward of each player level.
class LevelRewardDataProvider final : public ILevelRewardDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  const OrderedMap<int, LevelRewardData>& LevelReward() const override { return _rewards; }
  // Null for a level without a reward, so gaps between levels are allowed.
  const LevelRewardData* GetLevelRewardData(int level) const override { return _rewards.Find(level); }

 private:
  void LoadTexts() override;

  OrderedMap<int, LevelRewardData> _rewards;
};

/// The picture and the name of each loot box.
class LootBoxDataProvider final : public ILootBoxDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  const LootBoxData* GetLootBoxData(int lootBox) const override { return _lootBoxes.Find(lootBox); }
  // These ids come from the display table; `LootBoxRewards` can still return null for one of them.
  std::vector<int> GetLootBoxes() const override { return _lootBoxes.Keys(); }

 private:
  void LoadTexts() override;

  OrderedMap<int, LootBoxData> _lootBoxes;
};

/// The contents of each loot box.
class LootBoxRewardDataProvider final : public ILootBoxRewardDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  const Reward::RewardTable* LootBoxRewards(int lootBox) const override { return _contents.Find(lootBox); }

 private:
  void LoadTexts() override;

  OrderedMap<int, Reward::RewardTable> _contents;
};

}
