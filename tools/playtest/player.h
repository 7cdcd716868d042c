#pragma once

#include "frame/currency/currency_enums.h"
#include "frame/game_mode/game_mode_enums.h"
#include "playtest/driver.h"

namespace Playtest {

struct BattleOutcome {
  bool IsWon = false;
  /// The waves cleared; in Adventure the stage on which the battle ended.
  int Wave = 0;
  int Seconds = 0;
  /// The least health that the hero had, in percent.
  int LowestHealth = 100;
};

/// Plays as a sensible person would. It looks into the game for what the screen would tell, but acts only by tapping
/// and by moving the clock. It leaves the skills to automatic play, and takes no free pack, offer or revival.
class Player {
 public:
  explicit Player(Driver& driver) : _driver(driver) {}

  /// From anywhere, a game that is not running included: closes pop-ups, claims results and abandons a battle.
  void ReturnToMainMenu();
  /// Whether the mode is open and can be paid for, if need be after a wait for energy.
  bool CanStart(Common::GameMode::EGameType mode);
  /// From anywhere into a new battle, waiting for energy where it is short.
  void StartBattle(Common::GameMode::EGameType mode);
  /// Plays the running battle until its result shows. An Adventure is left once the hero is badly hurt.
  BattleOutcome Fight();

  // What there is to do between battles. Each starts from anywhere, and is skipped when it has nothing to work on.
  void ClaimTasks();
  /// Buys and opens the dearest box that the gems pay for.
  void BuyBox();
  void Equip();
  /// Wrecks every item that is not worn, and crafts from the best fragments while they and the gold last.
  void WreckAndCraft();
  /// Puts each slot's strongest skill into it, by level and rarity.
  void ChooseSkills();

  int Amount(Common::Currency::ECurrencyType currency);

 private:
  bool TapAny(std::initializer_list<std::string_view> paths);
  bool ClosePopUp();
  void StepTowardsMainMenu();
  /// Taps in the hub, closing first whatever has opened over the target.
  void Press(std::string_view path);
  void OpenTab(std::string_view tab);
  void WaitForEnergy(int amount);
  void Craft(const std::vector<Common::Currency::ECurrencyType>& fragments);

  Driver& _driver;
};

}
