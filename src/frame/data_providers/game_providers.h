#pragma once

#include "frame/data_providers/data_provider.h"
#include "frame/data_providers/game_data.h"

namespace Common::DataProviders::inline Controllers {

/// The first chapter and the entry price of each game type.
class StartGameDataProvider final : public IStartGameDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  const StartGameData* GetGameData(GameMode::EGameType gameType) const override { return _games.Find(gameType); }

 private:
  void LoadTexts() override;

  OrderedMap<GameMode::EGameType, StartGameData> _games;
};

/// Which battle toggles the player has reached. Without its text, none is offered.
class GameToggleDataProvider final : public IGameToggleDataProvider, public DataProvider {
 public:
  GameToggleDataProvider(const Config::IDefaultAssetConfig& config, const Currency::ICurrencyStorage& currencies)
      : DataProvider(config), _currencies(currencies) {}

  bool GetToggleCondition(EGameToggleType toggleType) const override;
  float SpeedMultiply() const override { return _toggles ? _toggles->GameSpeed : 1; }

 private:
  void LoadTexts() override;

  const Currency::ICurrencyStorage& _currencies;
  std::optional<GameToggleData> _toggles;
};

/// The terms of the revive offer.
class RespawnDataProvider final : public IRespawnDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  int AvailableTimer() const override { return _respawn.AvailableTimer; }
  int HardPrice() const override { return _respawn.RespawnPrice; }
  int ParamsRecovery() const override { return _respawn.RespawnParamsValue; }

 private:
  void LoadTexts() override;

  RespawnData _respawn;
};

/// When to ask for a store review. The level is fixed, whatever `ReviewConfig` holds.
class ReviewDataProvider final : public IReviewDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  int ReviewLevel() const override { return _reviewLevel; }

 private:
  void LoadTexts() override;

  int _reviewLevel = 0;
};

/// The versions below which an update is advised and required.
class UpdateDataProvider final : public IUpdateDataProvider, public DataProvider {
 public:
  using DataProvider::DataProvider;

  const std::string& SoftVersion() const override { return _update.SoftVersion; }
  const std::string& HardVersion() const override { return _update.HardVersion; }

 private:
  void LoadTexts() override;

  UpdateData _update;
};

}
