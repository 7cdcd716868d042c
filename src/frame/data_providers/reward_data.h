#pragma once

#include <string>
#include <vector>

#include "frame/game_mode/game_mode_enums.h"
#include "platform/core/interface.h"
#include "platform/core/ordered_map.h"
#include "platform/core/record.h"
#include "progression/reward/reward_data.h"

namespace Common::DataProviders {

inline namespace Data {

/// A bundle of extra loot. In Classic it belongs to the chapter `Level`, or, when that is 0, to every chapter that is a
/// multiple of `ItemDropRate`.
struct AdditionalRewardData {
  int ItemDropRate = 0;
  int Level = 0;
  std::vector<Reward::RewardData> Rewards;

  CONSTRUCTOR_FIELDS(ItemDropRate, Level, Rewards);
};

/// What the battles of one game type pay.
struct ResultRewardData {
  OrderedMap<Reward::EResultReward, int> WinRewards;
  OrderedMap<Reward::EResultReward, int> LoseRewards;
  std::vector<AdditionalRewardData> AdditionalRewards;

  RECORD_FIELDS(WinRewards, LoseRewards, AdditionalRewards);
};

/// The reward for reaching a player level.
struct LevelRewardData {
  Reward::ERewardType RewardType{};
  int Count = 0;

  CONSTRUCTOR_FIELDS(RewardType, Count);
};

/// The translation key of a box's name.
constexpr std::string_view LootBoxLocalization = "LootBox/{0}";

/// The picture and the name of a loot box.
struct LootBoxData {
  Reward::ELootBoxType LootBoxType{};
  /// Fills `LootBoxLocalization`.
  std::string LocalizationId;

  CONSTRUCTOR_FIELDS(LootBoxType, LocalizationId);
};

}

inline namespace Interfaces {

/// A game type or a term that is not configured pays nothing.
struct IResultRewardDataProvider : Interface {
  virtual int GetLoseParam(GameMode::EGameType gameType, Reward::EResultReward type) const = 0;
  virtual int GetWinParam(GameMode::EGameType gameType, Reward::EResultReward type) const = 0;
  virtual const std::vector<AdditionalRewardData>& AdditionalData(GameMode::EGameType gameType) const = 0;
};

struct ILevelRewardDataProvider : Interface {
  virtual const OrderedMap<int, LevelRewardData>& LevelReward() const = 0;
  virtual const LevelRewardData* GetLevelRewardData(int level) const = 0;
};

struct ILootBoxDataProvider : Interface {
  virtual const LootBoxData* GetLootBoxData(int lootBox) const = 0;
  /// The ids of all boxes.
  virtual std::vector<int> GetLootBoxes() const = 0;
};

struct ILootBoxRewardDataProvider : Interface {
  /// What the box holds; null for an unknown id.
  virtual const Reward::RewardTable* LootBoxRewards(int lootBox) const = 0;
};

}

}
