#pragma once

#include "battle/world_state/world_state.h"
#include "frame/loading_screen/loading_screen_view.h"
#include "frame/mediators/mediators.h"

namespace Game::WorldState::inline Controllers {

/// Holds the battle's phase and sets the first two itself: `StartGame` at start-up, and `EndLoading` once the loading
/// overlay has gone.
class WorldStateController final : public IWorldStateController, public Common::Mediators::IInitialize {
 public:
  explicit WorldStateController(Common::LoadingScreen::LoadingScreenView& loadingScreen)
      : _loadingScreen(loadingScreen) {}

  void Initialize() override;

  EWorldState CurrentState() const override { return _worldState; }
  void SetWorldState(EWorldState state) override;
  void LockChange() override { _canChange = false; }
  void UnlockChange() override { _canChange = true; }

 private:
  Common::LoadingScreen::LoadingScreenView& _loadingScreen;
  EWorldState _worldState = EWorldState::StartGame;
  bool _canChange = false;
};

/// Relays the phase to every feature, and holds their requests back while the hero lies dead.
class WorldStateProxyController final : public IWorldStateProxyController {
 public:
  explicit WorldStateProxyController(IWorldStateController& inner);

  EWorldState NextState() const override { return _nextState; }
  EWorldState CurrentState() const override { return _inner.CurrentState(); }
  void SetWorldState(EWorldState state) override;
  void LockChange() override { _canChange = false; }
  void UnlockChange() override { _canChange = true; }

 private:
  IWorldStateController& _inner;
  EWorldState _nextState = EWorldState::StartGame;
  bool _canChange = true;
  Subscriptions _subscriptions;
};

}
