/*
 * Keeps the phase in one controller and puts a proxy in front of it that filters requests. A
 * request goes from the proxy to the inner controller, whose event the proxy then raises again as
 * its own.
 */
#include "battle/world_state/world_state_controller.h"

namespace Game::WorldState::inline Controllers {
namespace {

constexpr float OverlayFadeSeconds = 0.5f;

}

void WorldStateController::Initialize() {
  // The lock starts closed, so without this the `EndLoading` request below would be dropped.
  _canChange = true;
  _worldState = EWorldState::StartGame;
  OnWorldStateUpdate.Raise(_worldState);

  if (_loadingScreen.IsShowed()) {
    _loadingScreen.Hide([this] { SetWorldState(EWorldState::EndLoading); }, OverlayFadeSeconds);
  } else {
    SetWorldState(EWorldState::EndLoading);
  }
}

void WorldStateController::SetWorldState(EWorldState state) {
  if (state == _worldState || !_canChange) return;
  // Stored before the event, so a listener reading `CurrentState` already sees the new phase.
  _worldState = state;
  OnWorldStateUpdate.Raise(state);
}

WorldStateProxyController::WorldStateProxyController(IWorldStateController& inner) : _inner(inner) {
  _subscriptions += inner.OnWorldStateUpdate.Subscribe([this](EWorldState state) { OnWorldStateUpdate.Raise(state); });
}

void WorldStateProxyController::SetWorldState(EWorldState state) {
  if (state == CurrentState()) return;
  if (state != EWorldState::Respawn) _nextState = state;
  // Only the revive flow leaves `Respawn`, through the inner controller.
  if (_canChange && CurrentState() != EWorldState::Respawn) _inner.SetWorldState(state);
}

}
