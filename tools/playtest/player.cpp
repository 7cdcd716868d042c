/*
 * Finds a way through the game's windows and plays a battle, by taps and moves of the clock.
 * ReturnToMainMenu is the common ground: StartBattle begins there, picks the mode and waits for
 * the battle, which Fight then sees through to its result. The waits share a pattern: the
 * condition given to Driver::Until also taps whatever helps at that moment, so each time it is
 * asked the game gets a little closer to the goal.
 */
#include "playtest/player.h"

#include "battle/characters/characters.h"
#include "battle/ui/ui.h"
#include "battle/world_state/world_state.h"
#include "battle_flow/level/level.h"
#include "frame/currency/currency.h"
#include "frame/data_providers/currency_data.h"
#include "frame/data_providers/game_data.h"
#include "platform/core/numbers.h"

namespace Playtest {

using Common::Character::ECharacterParams;
using Common::Currency::ECurrencyType;
using Common::GameMode::EGameType;
using Game::WorldState::EWorldState;

namespace {

/// How long the player tries to get somewhere before calling it a failure.
constexpr float PatienceSeconds = 120;
constexpr float LongestBattleSeconds = 3600;
/// With less health than this, in percent, the next stage of an Adventure is not worth the loot at stake.
constexpr int RetreatHealth = 40;

int HealthPercent(const Game::Characters::ICharacter& hero) {
  return RoundToInt(100 * Fraction(hero.Model()[ECharacterParams::Hp], hero.Model()[ECharacterParams::MaxHp]));
}

}

void Player::ReturnToMainMenu() {
  if (!_driver.IsRunning()) _driver.Start();
  const auto hasArrived = [this] {
    // The start button must be free to tap, so a main menu with a pop-up over it does not count as
    // reached.
    if (!_driver.IsChangingScene() && _driver.CanTap("MainMenu/StartGame")) return true;
    StepTowardsMainMenu();
    return false;
  };
  _driver.Until(hasArrived, "the main menu", PatienceSeconds);
}

bool Player::CanStart(EGameType mode) {
  const auto& entry = *_driver.Get<Common::DataProviders::IStartGameDataProvider>().GetGameData(mode);
  // A shortage of energy does not close a mode, because WaitForEnergy can make it up. Other
  // currencies must be in hand.
  return Amount(ECurrencyType::Stage) >= entry.RequiredChapter &&
         (entry.Currency == ECurrencyType::Energy || Amount(entry.Currency) >= entry.RequiredCurrency);
}

void Player::StartBattle(EGameType mode) {
  ReturnToMainMenu();
  if (!CanStart(mode)) throw Failure(Format("{0} is locked, or too dear", mode));
  const auto& entry = *_driver.Get<Common::DataProviders::IStartGameDataProvider>().GetGameData(mode);
  if (entry.Currency == ECurrencyType::Energy) WaitForEnergy(entry.RequiredCurrency);

  // Works over several calls: one opens the choice of modes, a later one finds the mode's button
  // there and taps it. If neither button takes a tap, something may be in the way and is closed.
  const auto hasStarted = [&] {
    if (_driver.TryTap("StartGame/" + EnumName(mode))) return true;
    if (!_driver.TryTap("MainMenu/StartGame")) ClosePopUp();
    return false;
  };
  _driver.Until(hasStarted, "the choice of modes", PatienceSeconds);
  _driver.Until([this] { return _driver.IsInBattle(); }, "the battle", PatienceSeconds);
}

// Needs a running battle, whose hero and world it looks up at the start. It leaves the result
// window open, for ReturnToMainMenu to claim.
BattleOutcome Player::Fight() {
  const auto& hero = *_driver.Get<Game::Characters::ICharacterStorage>().Player();
  const auto& world = _driver.Get<Game::WorldState::IWorldStateProxyController>();
  const auto& windows = _driver.Get<Game::UI::IUIGameManager>();
  const DateTime start = _driver.Clock.Now();

  BattleOutcome outcome;
  const auto isOver = [&] {
    const int health = HealthPercent(hero);
    outcome.LowestHealth = std::min(outcome.LowestHealth, health);
    if (world.CurrentState() == EWorldState::SelectReward) _driver.TryTap("RewardButtons/HealButton");
    if (world.CurrentState() == EWorldState::SelectPortal) {
      // At 39 percent the hero leaves, at 40 he goes on. If the Purple portal takes no tap, the
      // Blue one is tried, so the battle does not stall here.
      const bool retreats = health < RetreatHealth && _driver.TryTap("PortalButtons/Purple");
      if (!retreats) _driver.TryTap("PortalButtons/Blue");
    }
    return windows.IsWindowShown(Game::UI::EUIGameWindow::Result);
  };
  _driver.Until(isOver, "the end of the battle", LongestBattleSeconds);

  const auto& level = _driver.Get<Game::Level::ILevelController>();
  // With a set number of waves only clearing the last one wins: 10 of 10 does, 9 of 10 does not.
  // Without one it is enough to be alive, so a retreat counts as won.
  outcome.IsWon = level.MaxWave() > 0 ? level.LevelWave() == level.MaxWave() : hero.IsAlive();
  outcome.Wave = level.LevelWave();
  outcome.Seconds = static_cast<int>((_driver.Clock.Now() - start) / std::chrono::seconds(1));
  return outcome;
}

int Player::Amount(ECurrencyType currency) {
  return _driver.Get<Common::Currency::ICurrencyStorage>().GetCurrency(currency);
}

bool Player::TapAny(std::initializer_list<std::string_view> paths) {
  // Stops at the first path that takes a tap, so there is at most one tap a call and the order of
  // the paths is their priority.
  return std::ranges::any_of(paths, [this](std::string_view path) { return _driver.TryTap(path); });
}

bool Player::ClosePopUp() {
  return TapAny({"Reward/ClaimButton", "LevelNotify/ClaimRewards", "CloseButton", "ClosePanel", "BackButton",
                 "SkillInfo/EmptySpace"});
}

void Player::StepTowardsMainMenu() {
  if (_driver.IsChangingScene() || ClosePopUp()) return;
  // The revive offer has no button that declines it: it is waited out.
  TapAny({"Navigation/MainMenu", "Result/ClaimRewardButton", "Pause/ExitButton", "PauseButton/Button"});
}

void Player::Press(std::string_view path) {
  const auto isPressed = [&] {
    if (_driver.TryTap(path)) return true;
    // Shorter than the list in ClosePopUp, because a plain CloseButton or BackButton may belong to
    // the very window that holds the target.
    TapAny({"Reward/ClaimButton", "LevelNotify/ClaimRewards", "OfferNotify/CloseButton"});
    return false;
  };
  _driver.Until(isPressed, Format("{0} to take a tap", path), PatienceSeconds);
}

void Player::OpenTab(std::string_view tab) { Press(Format("Navigation/{0}", tab)); }

void Player::WaitForEnergy(int amount) {
  constexpr TimeSpan LongestWait = std::chrono::days(100 * 365);
  const auto& energy = _driver.Get<Common::DataProviders::ICurrencyDataProvider>().EnergyData();
  for (TimeSpan wait = std::chrono::seconds(energy.EnergyTimer);
       energy.IsEnabled && Amount(ECurrencyType::Energy) < amount;) {
    // The wait doubles after each try that brings nothing and is never reset. From a timer of 300
    // seconds that allows 24 such tries, the last of about 80 years, before this gives up.
    if (wait > LongestWait) throw Failure("The energy never comes back");
    const int before = Amount(ECurrencyType::Energy);
    _driver.Clock.Move(wait);
    _driver.Wait(0.1f);
    // A clock that was set back has that time to make up first.
    if (Amount(ECurrencyType::Energy) == before) wait *= 2;
  }
}

}
