#include "battle_flow/result/result_handler.h"

namespace Game::Result::inline Controllers {

using WorldState::EWorldState;

namespace {

constexpr float DeathPause = 2;

}

ResultHandler::ResultHandler(Common::RoutineManager::RoutineManagerController& routines,
                             WorldState::IWorldStateProxyController& world, Attack::ITakeDamageController& damage,
                             Pause::IPauseController& pause)
    : _world(world) {
  _died = damage.OnCharacterDie.Subscribe([this, &routines](const Characters::ICharacter& character) {
    if (!character.IsEnemy()) _delay = routines.StartRoutine(DelayBeforeEnd());
  });
  // Hits that are still under way may kill either side, but the outcome stands.
  _subscriptions += world.OnWorldStateUpdate.Subscribe([this](EWorldState phase) {
    if (phase == EWorldState::EndGame) HoldForGood();
  });
  // An abandoned battle runs on under the fade, but must no longer come to a result.
  _subscriptions += pause.OnGameLeave.Subscribe([this](auto) { HoldForGood(); });
}

void ResultHandler::HoldForGood() {
  _died.End();
  _delay.Stop();
  _world.LockChange();
}

Routine ResultHandler::DelayBeforeEnd() {
  _world.LockChange();
  co_await Seconds{DeathPause};
  // Standing up takes real time, so in a sped-up battle the last revival may not be over yet.
  while (_world.CurrentState() == EWorldState::Respawn) co_await NextFrame{};
  _world.UnlockChange();
  _world.SetWorldState(EWorldState::Respawn);
}

}
