#pragma once

#include <string>

#include "battle/ui/ui.h"
#include "battle_flow/level/level.h"
#include "battle_flow/respawn/hero_reviver.h"
#include "battle_flow/respawn/respawn.h"
#include "battle_flow/shop/shop.h"
#include "frame/currency/currency.h"
#include "frame/localization/localization.h"
#include "frame/rewarded_ad/rewarded_ad.h"

namespace Game::Respawn::inline Controllers {

/// Offers the fallen hero one revival for an advert and then one for hard currency, or else ends the battle.
class RespawnController final : public IRespawnController {
 public:
  RespawnController(Common::GameMode::EGameType gameType, IRespawnView& view, IRespawnRewardsController& rewards,
                    HeroReviver& reviver, WorldState::IWorldStateProxyController& phases,
                    WorldState::IWorldStateController& world, UI::IUIGameManager& windows,
                    Shop::IGameShopDisplayController& shop, Plugins::RewardedAd::IAdController& ads,
                    Common::Currency::ICurrencyStorage& currencies,
                    const Common::DataProviders::IRespawnDataProvider& terms, const Level::ILevelController& level,
                    const Common::Localization::ILocalization& localization,
                    Common::RoutineManager::RoutineManagerController& routines, const Time& time);

 private:
  void Offer();
  void ShowPrice();
  Routine Countdown();
  void WatchAd();
  void PayHard();
  void ReturnFromShop();
  void Revive(const std::string& payment);
  bool CanPay() const;

  Common::GameMode::EGameType _gameType;
  IRespawnView& _view;
  IRespawnRewardsController& _rewards;
  HeroReviver& _reviver;
  /// The inner controller, because the proxy refuses to leave `Respawn`.
  WorldState::IWorldStateController& _world;
  UI::IUIGameManager& _windows;
  Shop::IGameShopDisplayController& _shop;
  Plugins::RewardedAd::IAdController& _ads;
  Common::Currency::ICurrencyStorage& _currencies;
  const Common::DataProviders::IRespawnDataProvider& _terms;
  const Level::ILevelController& _level;
  const Common::Localization::ILocalization& _localization;
  Common::RoutineManager::RoutineManagerController& _routines;
  const Time& _time;
  bool _adRespawned = false;
  bool _hardRespawned = false;
  /// The countdown waits while the player is in the shop or watches the advert.
  bool _isPlayerAway = false;
  RoutineHandle _countdown;
  Subscriptions _subscriptions;
};

}
