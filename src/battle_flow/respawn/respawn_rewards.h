/*
 * Splits the offer's reward display into three parts. The controller works out the amounts, the
 * factory turns each of them into a cell under the view's parent, and the storage remembers the
 * cells so that they can be destroyed. The controller and the factory have to be given the same
 * storage, or clearing would miss the cells that were made.
 */
#pragma once

#include <vector>

#include "battle_flow/item_drop/item_drop.h"
#include "battle_flow/respawn/respawn.h"
#include "battle_flow/result/result.h"
#include "frame/data_providers/reward_data.h"
#include "frame/localization/localization.h"
#include "progression/info/info.h"
#include "progression/reward/reward_settings.h"

namespace Game::Respawn::inline Controllers {

/// Keeps the offer's reward cells until the next offer replaces them.
class RespawnRewardsStorage final : public IRespawnRewardsStorage {
 public:
  // Takes a reference but keeps its address, so the cell has to exist until `ClearViews` destroys
  // it.
  void AddView(Common::Item::IItemView& itemView) override { _itemViews.push_back(&itemView); }
  void ClearViews() override;

 private:
  std::vector<Common::Item::IItemView*> _itemViews;
};

/// Makes the offer's reward cells, which name their kind when tapped.
class RespawnRewardsFactory final : public IRespawnRewardFactory {
 public:
  RespawnRewardsFactory(const IRespawnRewardsView& view, const Template<Common::Item::ItemView>& cell,
                        IRespawnRewardsStorage& storage, const Common::Reward::RewardSettings& looks,
                        Common::Info::IPopupHandler& popups)
      : _view(view), _cell(cell), _storage(storage), _looks(looks), _popups(popups) {}

  // Makes one cell, subscribes to its taps and adds it to the storage; it does not look for an
  // earlier cell of the same kind.
  void CreateItem(const Common::Reward::RewardData& rewardData) override;

 private:
  const IRespawnRewardsView& _view;
  const Template<Common::Item::ItemView>& _cell;
  IRespawnRewardsStorage& _storage;
  const Common::Reward::RewardSettings& _looks;
  Common::Info::IPopupHandler& _popups;
  // The tap handlers capture this factory, so their subscriptions are kept with it.
  Subscriptions _subscriptions;
};

/// Sums the loot of the cleared waves, that of the running one and the experience of the kills, for display only.
class RespawnRewardsController final : public IRespawnRewardsController {
 public:
  RespawnRewardsController(Common::GameMode::EGameType gameType, const Result::IAwardsCollectorController& awards,
                           const ItemDrop::IStageItemCollector& pending, IRespawnRewardFactory& factory,
                           IRespawnRewardsStorage& storage, IRespawnRewardsView& view,
                           Common::Info::IPopupHandler& popups, const Common::Localization::ILocalizationReward& names,
                           const Common::DataProviders::IResultRewardDataProvider& terms);

  void SetupIntermediateRewards() override;

 private:
  Common::GameMode::EGameType _gameType;
  const Result::IAwardsCollectorController& _awards;
  // Supplies the loot of the running wave, which is added to that of `_awards`.
  const ItemDrop::IStageItemCollector& _pending;
  IRespawnRewardFactory& _factory;
  IRespawnRewardsStorage& _storage;
  const Common::DataProviders::IResultRewardDataProvider& _terms;
  // Its handler holds references to the `view` and `names` given to the constructor, so both have
  // to outlive this subscription.
  Subscription _popupRequested;
};

}
