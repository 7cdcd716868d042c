#pragma once

#include "frame/mediators/mediators_enums.h"
#include "progression/character/character_enums.h"

// Each trial plays a game of its own, with a save file, and returns what it measured. Times are in milliseconds and
// memory is in megabytes.

namespace Playtest {

/// The slowest frame of the first change to a scene: it unloads, loads, builds the meshes, syncs the save and draws.
float TimeSceneLoad(Common::Mediators::ESceneType scene);

/// How many times faster than real time a whole chapter is played when nothing is drawn.
float TimeUndrawnBattle();

struct BattleFrames {
  int Count;
  float Median;
  float Percentile99;
  float Slowest;
  int MostDrawCalls;
  float PeakMemory;
};

/// Draws every frame of a battle at double speed, in which the hero uses each skill as soon as it is ready.
BattleFrames TimeDrawnBattle(Common::Mediators::ESceneType scene, Common::Character::ECharacterType hero, int chapter);

/// Late in a long game against early in it.
struct Growth {
  float Memory;
  /// In percent of the early cost: of a drawn frame, and of the rules' part of a frame.
  float FrameCost;
  float StepCost;
  float PeakMemory;
};

Growth MeasureAdventure(int stages);
Growth MeasureTrips(int trips);

/// The slowest drawn frame of each action.
struct InventoryTimes {
  float Loading;
  float Opening;
  float Equipping;
  float AutoEquipping;
  /// The 99th percentile.
  float Scrolling;
  float PeakMemory;
};

InventoryTimes TimeInventory(int items);

}
