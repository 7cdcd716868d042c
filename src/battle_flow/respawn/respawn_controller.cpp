/*
 * Runs the offer that follows the hero's fall. When the world enters `Respawn`, `Offer` opens the
 * window with one payment button and starts the countdown. A press leads to `Revive`, or through
 * the shop and back if the currency is short. The two respawn flags are never reset here, so the
 * advert is offered first and the price at a later fall. If the time runs out, the world goes to
 * `EndGame`.
 */
#include "battle_flow/respawn/respawn_controller.h"

#include <utility>

#include "platform/core/texts.h"

namespace Game::Respawn::inline Controllers {

using Common::Currency::ECurrencyType;
using Common::GameMode::EGameType;
using Plugins::RewardedAd::EShowResult;
using UI::EUIGameWindow;
using WorldState::EWorldState;

RespawnController::RespawnController(EGameType gameType, IRespawnView& view, IRespawnRewardsController& rewards,
                                     HeroReviver& reviver, WorldState::IWorldStateProxyController& phases,
                                     WorldState::IWorldStateController& world, UI::IUIGameManager& windows,
                                     Shop::IGameShopDisplayController& shop, Plugins::RewardedAd::IAdController& ads,
                                     Common::Currency::ICurrencyStorage& currencies,
                                     const Common::DataProviders::IRespawnDataProvider& terms,
                                     const Level::ILevelController& level,
                                     const Common::Localization::ILocalization& localization,
                                     Common::RoutineManager::RoutineManagerController& routines, const Time& time)
    : _gameType(gameType),
      _view(view),
      _rewards(rewards),
      _reviver(reviver),
      _world(world),
      _windows(windows),
      _shop(shop),
      _ads(ads),
      _currencies(currencies),
      _terms(terms),
      _level(level),
      _localization(localization),
      _routines(routines),
      _time(time) {
  _subscriptions += view.OnAdClicked.Subscribe([this] { WatchAd(); });
  _subscriptions += view.OnHardClicked.Subscribe([this] { PayHard(); });
  _subscriptions += shop.OnShopClose.Subscribe([this] { ReturnFromShop(); });
  // Other phases are ignored; entering `Respawn` is what opens the offer.
  _subscriptions += phases.OnWorldStateUpdate.Subscribe([this](EWorldState phase) {
    if (phase == EWorldState::Respawn) Offer();
  });
}

void RespawnController::Offer() {
  if (!_ads.IsReadyRewarded() || (_adRespawned && _hardRespawned)) return _world.SetWorldState(EWorldState::EndGame);
  // The advert has been used, so this time only the price is shown.
  if (_adRespawned) {
    ShowPrice();
  } else {
    _view.HideHardButton();
    _view.ShowAdButton();
  }
  _rewards.SetupIntermediateRewards();
  _windows.ShowWindow(EUIGameWindow::Respawn);
  _countdown = _routines.StartRoutine(Countdown());
}

// Asks `CanPay` afresh each time, so the price changes colour if the player comes back from the
// shop with enough.
void RespawnController::ShowPrice() {
  _view.HideAdButton();
  _view.ShowHardButton(_terms.HardPrice(), CanPay());
}

Routine RespawnController::Countdown() {
  // While the player is away the loop goes on frame by frame but takes nothing off `left`. With 5
  // seconds and frames of 0.5, the body counts down ten times and the offer then closes.
  for (float left = _terms.AvailableTimer(); left > 0 || _isPlayerAway;) {
    if (!_isPlayerAway) {
      _view.SetupTimer(Format("{0} {1}", WholeText(left), _localization.Get("UI/TIMER_S")));
      _view.SetupFill(left, _terms.AvailableTimer());
      left -= _time.UnscaledDeltaTime();
    }
    co_await NextFrame{};
  }
  _windows.HideWindow(EUIGameWindow::Respawn);
  _world.SetWorldState(EWorldState::EndGame);
}

void RespawnController::WatchAd() {
  // Sets the flag and tests its old value in one step, so a second press cannot start another
  // advert.
  if (std::exchange(_isPlayerAway, true)) return;
  _ads.ShowRewarded([this](EShowResult result) {
    _isPlayerAway = false;
    // An advert that was not finished earns nothing, and the countdown goes on from where it
    // stood.
    if (result != EShowResult::Finished) return;
    _adRespawned = true;
    Revive("ad");
  });
}

void RespawnController::PayHard() {
  if (CanPay()) {
    _hardRespawned = true;
    _currencies.SpendCurrency(ECurrencyType::Hard, _terms.HardPrice());
    Revive("hard");
  } else {
    // The offer is hidden but not given up: its countdown routine stays alive, and
    // `ReturnFromShop` opens the window again with the time that was left.
    _windows.HideWindow(EUIGameWindow::Respawn);
    _shop.ShowShop();
    _isPlayerAway = true;
  }
}

void RespawnController::ReturnFromShop() {
  ShowPrice();
  _windows.ShowWindow(EUIGameWindow::Respawn);
  _isPlayerAway = false;
}

void RespawnController::Revive(const std::string& payment) {
  // The countdown has to stop first, or it would run out later and end the battle of a revived
  // hero.
  _countdown.Stop();
  OnHeroRespawn.Raise(EnumName(_gameType), _level.LevelWave(), payment);
  _reviver.Revive();
  _windows.HideWindow(EUIGameWindow::Respawn);
}

bool RespawnController::CanPay() const {
  return _currencies.HaveCurrencyForCost(ECurrencyType::Hard, _terms.HardPrice());
}

}
