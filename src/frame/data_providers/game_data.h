#pragma once

#include <string>

#include "frame/currency/currency_enums.h"
#include "frame/data_providers/data_providers_enums.h"
#include "frame/game_mode/game_mode_enums.h"
#include "platform/core/interface.h"
#include "platform/core/ordered_map.h"
#include "platform/core/record.h"

namespace Common::DataProviders {

inline namespace Data {

/// What it takes to start a battle of one game type.
struct StartGameData {
  int RequiredChapter = 0;
  /// The entry price, in `Currency`.
  int RequiredCurrency = 0;
  Common::Currency::ECurrencyType Currency{};

  RECORD_FIELDS(RequiredChapter, RequiredCurrency, Currency);
};

struct GameToggleData {
  /// The chapter from which each toggle is offered.
  OrderedMap<EGameToggleType, int> ToggleConditions;
  float GameSpeed = 0;

  RECORD_FIELDS(ToggleConditions, GameSpeed);
};

struct RespawnData {
  int AvailableTimer = 0;
  int RespawnPrice = 0;
  int RespawnParamsValue = 0;

  CONSTRUCTOR_FIELDS(AvailableTimer, RespawnPrice, RespawnParamsValue);
};

struct UpdateData {
  std::string SoftVersion;
  std::string HardVersion;

  RECORD_FIELDS(SoftVersion, HardVersion);
};

}

inline namespace Interfaces {

struct IStartGameDataProvider : Interface {
  virtual const StartGameData* GetGameData(GameMode::EGameType gameType) const = 0;
};

struct IGameToggleDataProvider : Interface {
  /// Whether the toggle is offered in the current chapter.
  virtual bool GetToggleCondition(EGameToggleType toggleType) const = 0;
  /// The time scale while the game is sped up.
  virtual float SpeedMultiply() const = 0;
};

/// The terms of the revive offer.
struct IRespawnDataProvider : Interface {
  /// The seconds of real time for which it stays open.
  virtual int AvailableTimer() const = 0;
  virtual int HardPrice() const = 0;
  /// The percentage of `MaxHp` that a revival restores.
  virtual int ParamsRecovery() const = 0;
};

struct IReviewDataProvider : Interface {
  /// The player level from which the store review prompt may be requested.
  virtual int ReviewLevel() const = 0;
};

struct IUpdateDataProvider : Interface {
  virtual const std::string& SoftVersion() const = 0;
  virtual const std::string& HardVersion() const = 0;
};

}

}
