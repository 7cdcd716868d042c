/*
 * Joins three roles in one object: it listens to the currency store, offers itself as a queue
 * entry, and raises OnLevelUpdate when executed. The flag that links them lives in memory only and
 * is restored by Initialize from the claimed rewards.
 */
#pragma once

#include "frame/currency/currency.h"
#include "frame/level/level.h"
#include "frame/mediators/mediators.h"
#include "frame/ui_queue/ui_queue.h"

namespace Common::Level::inline Controllers {

/// Puts the level-up pop-up into the hub's queue whenever the player's level changes, in whichever scene.
class LevelUpdateHandler final : public ILevelUpdateHandler,
                                 public UiQueue::IWindowQueue,
                                 public Mediators::IInitialize {
 public:
  LevelUpdateHandler(Currency::ICurrencyStorage& currencies, const ILevelRewardStorage& levelRewards);

  void Initialize() override;
  bool IsLevelUpdated() override;

  // Asking uses up the flag: a second call answers false until the level changes again.
  bool HasChanges() override { return IsLevelUpdated(); }
  void Execute() override;
  UiQueue::EWindowQueuePriority Priority() const override { return UiQueue::EWindowQueuePriority::High; }

 private:
  int CurrentLevel() const { return _currencies.GetCurrency(Currency::ECurrencyType::Level); }

  const Currency::ICurrencyStorage& _currencies;
  const ILevelRewardStorage& _levelRewards;
  bool _isInitialized = false;
  bool _isLevelUpdated = false;
  // The callback held here uses this object, so the subscription must not outlive it.
  Subscriptions _subscriptions;
};

}
