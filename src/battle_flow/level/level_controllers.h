#pragma once

#include "battle/world_state/world_state.h"
#include "battle_flow/level/level.h"
#include "battle_flow/portal/portal.h"
#include "battle_flow/result/result.h"
#include "battle_flow/result_chest/result_chest.h"
#include "frame/routine_manager/routine_manager_controller.h"

namespace Game::Level::inline Controllers {

/// Announces each wave of a battle of fixed length, lets it play, and ends the battle after the last one.
class WaveLevelController : public ILevelController {
 public:
  WaveLevelController(WorldState::IWorldStateProxyController& world,
                      Common::RoutineManager::RoutineManagerController& routines,
                      ResultChest::IResultChestHandler& chest, const Result::ResultTimeSettings& delays);

  int LevelWave() const override { return _levelWave; }
  void SetLevelWave(int wave) override { _levelWave = wave; }

 private:
  void Follow(WorldState::EWorldState phase);
  void EndWave();
  void AnnounceWave(float duration);
  Routine WaveNotify(float duration);
  Routine EndDelay();

  WorldState::IWorldStateProxyController& _world;
  Common::RoutineManager::RoutineManagerController& _routines;
  ResultChest::IResultChestHandler& _chest;
  const Result::ResultTimeSettings& _delays;
  int _levelWave = 0;
  Subscription _phaseChanged;
};

/// The waves of a Classic chapter.
class LevelController final : public WaveLevelController {
 public:
  using WaveLevelController::WaveLevelController;

  int MaxWave() const override { return WavesPerChapter; }
};

/// A duel, which is a single wave.
class HeroLevelController final : public WaveLevelController {
 public:
  using WaveLevelController::WaveLevelController;

  int MaxWave() const override { return 1; }
};

/// Announces each stage of an adventure. The hero's walk and the portals drive the rest.
class AdventureLevelController final : public ILevelController {
 public:
  explicit AdventureLevelController(WorldState::IWorldStateProxyController& world);

  int LevelWave() const override { return _levelWave; }
  void SetLevelWave(int wave) override { _levelWave = wave; }
  int MaxWave() const override { return 0; }

 private:
  int _levelWave = 1;
  Subscription _phaseChanged;
};

/// Counts a stage of an adventure as soon as the way on has been chosen.
class UpdateLevelHandler final : public IUpdateLevelHandler {
 public:
  UpdateLevelHandler(ILevelController& level, Portal::IPortalSelectController& portals);

 private:
  Subscription _portalSelected;
};

}
