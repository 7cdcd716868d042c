/*
 * Brings the hero back in two stages. `Revive` changes the character at once, and the routine it
 * starts changes the world state only after a wait, which leaves time to stand up.
 */
#pragma once

#include "battle/characters/characters.h"
#include "battle/state_machine/state_machine.h"
#include "battle/world_state/world_state.h"
#include "frame/data_providers/game_data.h"
#include "frame/routine_manager/routine_manager_controller.h"

namespace Game::Respawn::inline Controllers {

/// Stands the fallen hero up and lets the battle go on where it stood.
class HeroReviver {
 public:
  HeroReviver(const Characters::ICharacterStorage& characters,
              const Systems::AI::StateMachine::IStateMachineStorage& machines,
              const Common::DataProviders::IRespawnDataProvider& terms, WorldState::IWorldStateController& world,
              const WorldState::IWorldStateProxyController& requests,
              Common::RoutineManager::RoutineManagerController& routines)
      : _characters(characters),
        _machines(machines),
        _terms(terms),
        _world(world),
        _requests(requests),
        _routines(routines) {}

  // Without a player character only the first stage is skipped; the world state still moves on.
  void Revive();

 private:
  // Uses the members again after its wait, so this object has to outlive the routine.
  Routine StandUp();

  const Characters::ICharacterStorage& _characters;
  const Systems::AI::StateMachine::IStateMachineStorage& _machines;
  const Common::DataProviders::IRespawnDataProvider& _terms;
  WorldState::IWorldStateController& _world;
  // Asked for the next state when the wait is over, not when `Revive` is called.
  const WorldState::IWorldStateProxyController& _requests;
  Common::RoutineManager::RoutineManagerController& _routines;
};

}
