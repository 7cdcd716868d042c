#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/game_mode/game_mode_enums.h"
#include "playtest/driver.h"

namespace Playtest {

/// Does to the game, at random, whatever a hand and a device can. It mostly taps what is shown, so that it gets deep
/// into every window. The driver's seed decides every move.
class Monkey {
 public:
  explicit Monkey(Driver& driver) : _driver(driver), _random(~driver.Seed * 31) {}

  /// Makes so many moves, and starts the game first if need be. Fails at a logged error and at an untranslated text.
  void Play(int moves);
  /// Fails unless a player can get from here to the main menu and into a battle.
  void ProveNoDeadEnd();
  /// The taps that each window has taken, a line for each.
  std::string Report() const;

 private:
  struct Target {
    std::string Window;
    /// The same for all entries of a list.
    std::string Kind;
    Vector2 Point;
  };

  void MakeMove();
  void TapTarget();
  void TapAnywhere();
  void TapWorldObject();
  void Drag();
  void TurnWheel();
  void PressKey();
  void Type();
  void Wait();
  void StartAnyBattle();
  void WatchBattle();
  void MoveClock();
  void VisitBackground();
  void Resize();
  void Restart();

  /// Goes there as a sensible player would; to the campaign if that mode is closed.
  void StartBattle(Common::GameMode::EGameType mode);
  /// What a tap would reach now. The texts are checked on the way.
  std::vector<Target> LookAround();
  Target Choose(std::vector<Target> targets);
  Vector2 PointIn(const Rect& area);
  Vector2 PointOnScreen();
  void TapAt(Vector2 screenPoint);
  void Idle(float seconds);
  bool OneIn(int count) { return _random.Range(0, count) == 0; }

  Driver& _driver;
  Random _random;
  std::map<std::string, int> _tapsByWindow;
};

}
