/*
 * Drives a battle from wave to wave by listening to world-state changes and answering with new
 * ones. In battles of fixed length a finished wave is counted, reported through OnStageEnd, and
 * followed by the next banner, a chest or a delayed end. An adventure announces and reports its
 * stages too, but its count moves only through SetLevelWave, which the portal handler calls.
 */
#include "battle_flow/level/level_controllers.h"

#include "battle_flow/portal/portal_enums.h"

namespace Game::Level::inline Controllers {

using Portal::EPortalType;
using WorldState::EWorldState;

namespace {

constexpr float FirstBannerTime = 2;
constexpr float BannerTime = 1.5f;

}

WaveLevelController::WaveLevelController(WorldState::IWorldStateProxyController& world,
                                         Common::RoutineManager::RoutineManagerController& routines,
                                         ResultChest::IResultChestHandler& chest,
                                         const Result::ResultTimeSettings& delays)
    : _world(world),
      _routines(routines),
      _chest(chest),
      _delays(delays),
      _phaseChanged(world.OnWorldStateUpdate.Subscribe([this](EWorldState phase) { Follow(phase); })) {}

void WaveLevelController::Follow(EWorldState phase) {
  if (phase == EWorldState::EndLoading) {
    _levelWave = 0;
    AnnounceWave(FirstBannerTime);
  } else if (phase == EWorldState::EndWave) {
    EndWave();
  }
}

void WaveLevelController::EndWave() {
  // Counted before the event, so listeners of OnStageEnd already read the new number. In a chapter
  // of five waves the fifth clear makes it 5, and 5 < 5 ends the announcements.
  ++_levelWave;
  OnStageEnd.Raise();
  if (_levelWave < MaxWave()) {
    AnnounceWave(BannerTime);
  } else if (_chest.HasChest()) {
    // With a chest to give, neither WaitEnd nor the delayed end is started from here.
    _chest.GiveChest();
  } else {
    _world.SetWorldState(EWorldState::WaitEnd);
    _routines.StartRoutine(EndDelay());
  }
}

void WaveLevelController::AnnounceWave(float duration) {
  _world.SetWorldState(EWorldState::PlayNotify);
  _routines.StartRoutine(WaveNotify(duration));
}

Routine WaveLevelController::WaveNotify(float duration) {
  co_await Seconds{duration};
  // `Play` would stop a fight that has already begun, also one that is only remembered while the hero lies dead.
  const bool isStillAnnounced =
      _world.NextState() == EWorldState::PlayNotify && _world.CurrentState() != EWorldState::EndGame;
  if (isStillAnnounced) _world.SetWorldState(EWorldState::Play);
}

Routine WaveLevelController::EndDelay() {
  // Waits in real time, so a paused battle still reaches its end; a drop selects the separate
  // DropEndDelay.
  co_await RealSeconds{_chest.HasDrop() ? _delays.DropEndDelay : _delays.DefaultTimer};
  _world.SetWorldState(EWorldState::EndGame);
}

AdventureLevelController::AdventureLevelController(WorldState::IWorldStateProxyController& world)
    : _phaseChanged(world.OnWorldStateUpdate.Subscribe([this, &world](EWorldState phase) {
        if (phase == EWorldState::EndLoading) world.SetWorldState(EWorldState::PlayNotify);
        // The count is left alone here, so listeners still read the number of the stage just
        // finished.
        if (phase == EWorldState::EndWave) OnStageEnd.Raise();
      })) {}

UpdateLevelHandler::UpdateLevelHandler(ILevelController& level, Portal::IPortalSelectController& portals)
    : _portalSelected(portals.OnPortalSelect.Subscribe([&level](EPortalType type) {
        // Portals of other types leave the stage number as it is.
        if (type == EPortalType::Blue) level.SetLevelWave(level.LevelWave() + 1);
      })) {}

}
