#pragma once

#include "frame/data_providers/reward_data.h"
#include "frame/level/level.h"
#include "frame/mediators/mediators.h"

namespace Common::Level::inline Controllers {

/// Lines up the unclaimed level rewards: those of the save, or at the first start all that are configured.
class LevelStorageInitialize final : public ILevelStorageInitialize, public Mediators::IPreInitialize {
 public:
  LevelStorageInitialize(ILevelRewardInitialize& track, const DataProviders::ILevelRewardDataProvider& configured)
      : _track(track), _configured(configured) {}

  Mediators::EInitializationOrder InitializationOrder() const override {
    return Mediators::EInitializationOrder::Second;
  }
  void Initialize() override;

 private:
  ClaimedRewards NothingClaimed() const;

  ILevelRewardInitialize& _track;
  const DataProviders::ILevelRewardDataProvider& _configured;
  bool _isInitialized = false;
};

}
