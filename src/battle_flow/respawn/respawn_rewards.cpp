/*
 * Fills the revive offer with one cell for each kind of reward. `SetupIntermediateRewards` gathers
 * the amounts in a tally, sorts them, clears the old cells and has the factory make new ones,
 * which it hands to the storage. A tap on a cell goes to the popup handler, whose event comes back
 * to the controller's subscription and shows the reward's name.
 */
#include "battle_flow/respawn/respawn_rewards.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "battle_flow/result/reward_tally.h"
#include "platform/core/numbers.h"
#include "progression/reward/reward_cells.h"

namespace Game::Respawn::inline Controllers {

using Common::GameMode::EGameType;
using Common::Reward::EResultReward;
using Common::Reward::ERewardType;

void RespawnRewardsStorage::ClearViews() {
  // The list is emptied before the cells are destroyed, so no pointer to a destroyed cell stays
  // behind.
  for (Common::Item::IItemView* cell : std::exchange(_itemViews, {})) cell->SceneObject().Destroy();
}

void RespawnRewardsFactory::CreateItem(const Common::Reward::RewardData& rewardData) {
  const ERewardType type = rewardData.RewardType;
  Common::Item::ItemView& cell = Common::Reward::AddKindCell(_view.Parent(), _cell, _looks, rewardData);
  // The kind is captured by value because `rewardData` may be gone when the cell is tapped.
  _subscriptions += cell.OnButtonClick.Subscribe([this, type] { _popups.ShowPopup(type); });
  _storage.AddView(cell);
}

RespawnRewardsController::RespawnRewardsController(EGameType gameType, const Result::IAwardsCollectorController& awards,
                                                   const ItemDrop::IStageItemCollector& pending,
                                                   IRespawnRewardFactory& factory, IRespawnRewardsStorage& storage,
                                                   IRespawnRewardsView& view, Common::Info::IPopupHandler& popups,
                                                   const Common::Localization::ILocalizationReward& names,
                                                   const Common::DataProviders::IResultRewardDataProvider& terms)
    : _gameType(gameType), _awards(awards), _pending(pending), _factory(factory), _storage(storage), _terms(terms) {
  _popupRequested =
      popups.OnShowPopup.Subscribe([&view, &names](ERewardType type) { view.ShowPopup(names.GetRewardName(type)); });
}

void RespawnRewardsController::SetupIntermediateRewards() {
  Result::RewardTally earned;
  earned.Add(_awards.GetStageRewards());
  // Multiplied in 64 bits: 50,000 kills at 50,000 each make 2,500,000,000, which is more than an
  // `int` can hold.
  const int exp =
      Saturate(std::int64_t{_awards.EnemiesKilled()} * _terms.GetWinParam(_gameType, EResultReward::ExpForKill));
  if (exp > 0) earned.Add(ERewardType::Exp, exp);
  earned.Add(_pending.IntermediateRewards());

  auto rewards = earned.Entries();
  // Sorting by kind keeps the cells in the same order, whatever was collected first.
  std::ranges::sort(rewards, [](const auto& a, const auto& b) { return a.RewardType < b.RewardType; });
  // The old cells go before the new ones are made, as both share one storage.
  _storage.ClearViews();
  for (const auto& reward : rewards) _factory.CreateItem(reward);
}

}
