/*
 * Defines a currency executor for each fragment rarity and a controller for fragments of random
 * rarity. The four aliases take IFragmentExecutor as their contract, which lets them be gathered
 * into the list that the controller is built from. The controller draws and delegates, and keeps
 * no amounts itself.
 */
#pragma once

#include "frame/data_providers/item_data.h"
#include "platform/core/container.h"
#include "platform/core/random.h"
#include "progression/reward/executors/currency_executors.h"

namespace Common::Reward::Executors {

using FragmentCommonController =
    CurrencyExecutor<ERewardType::FragmentCommon, Currency::ECurrencyType::CommonFragment, IFragmentExecutor>;
using FragmentRareController =
    CurrencyExecutor<ERewardType::FragmentRare, Currency::ECurrencyType::RareFragment, IFragmentExecutor>;
using FragmentEpicController =
    CurrencyExecutor<ERewardType::FragmentEpic, Currency::ECurrencyType::EpicFragment, IFragmentExecutor>;
using FragmentLegendaryController =
    CurrencyExecutor<ERewardType::FragmentLegendary, Currency::ECurrencyType::LegendaryFragment, IFragmentExecutor>;

/// Draws a rarity for each fragment, and leaves the rest to the executor of that rarity.
class FragmentController final : public IRewardExecutor {
 public:
  FragmentController(const All<IFragmentExecutor>& executors, DataProviders::IItemGenerateDataProvider& tables,
                     Random& random);

  // The amounts lie with the rarity executors, so there is nothing to report here.
  int GetRewardValue(SceneObject&) const override { return 0; }
  ERewardType RewardType() const override { return ERewardType::Fragment; }
  void CreateReward(const RewardPtr& data, SceneObject& container) override;
  void ClaimReward(SceneObject& container) override;
  void UpdateReward(SceneObject&, int) override {}

 private:
  // Keyed by each executor's own RewardType and not owned; a second executor of a kind would
  // replace the first.
  OrderedMap<ERewardType, IFragmentExecutor*> _executors;
  DataProviders::IItemGenerateDataProvider& _tables;
  Random& _random;
};

}
