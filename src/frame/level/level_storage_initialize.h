#pragma once

#include "frame/data_providers/reward_data.h"
#include "frame/level/level.h"
#include "frame/mediators/mediators.h"

namespace Common::Level::inline Controllers {

/// Lines up the unclaimed level rewards: those of the save, or at the first start all that are configured.
class LevelStorageInitialize final : public ILevelStorageInitialize, public Mediators::IPreInitialize {
 public:
  LevelStorageInitialize(ILevelRewardInitialize& levelRewardInitialize,
                         const DataProviders::ILevelRewardDataProvider& levelRewardDataProvider)
      : _levelRewardInitialize(levelRewardInitialize), _levelRewardDataProvider(levelRewardDataProvider) {}

  Mediators::EInitializationOrder InitializationOrder() const override {
    return Mediators::EInitializationOrder::Second;
  }
  void Initialize() override;

 private:
  ClaimedRewards NothingClaimed() const;

  ILevelRewardInitialize& _levelRewardInitialize;
  const DataProviders::ILevelRewardDataProvider& _levelRewardDataProvider;
  bool _isInitialized = false;
};

}
