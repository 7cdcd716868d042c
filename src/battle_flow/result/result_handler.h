#pragma once

#include "battle/attack/attack.h"
#include "battle/world_state/world_state.h"
#include "battle_flow/pause/pause.h"
#include "battle_flow/result/result.h"
#include "frame/routine_manager/routine_manager_controller.h"

namespace Game::Result::inline Controllers {

/// Holds the battle still when the hero falls, until the revive offer takes over, and for good once it has ended or
/// been abandoned.
class ResultHandler final : public IEndGameHandler {
 public:
  ResultHandler(Common::RoutineManager::RoutineManagerController& routines,
                WorldState::IWorldStateProxyController& world, Attack::ITakeDamageController& damage,
                Pause::IPauseController& pause);

 private:
  Routine DelayBeforeEnd();
  void HoldForGood();

  WorldState::IWorldStateProxyController& _world;
  RoutineHandle _delay;
  Subscription _died;
  Subscriptions _subscriptions;
};

}
