#pragma once

#include "battle/world_state/world_state_enums.h"
#include "platform/core/event.h"
#include "platform/core/interface.h"

namespace Game::WorldState::inline Interfaces {

/// The holder of the battle's phase. Only the proxy and the revive flow use it directly.
struct IWorldStateController : Interface {
  Event<EWorldState> OnWorldStateUpdate;

  virtual EWorldState CurrentState() const = 0;
  virtual void SetWorldState(EWorldState state) = 0;
  virtual void LockChange() = 0;
  virtual void UnlockChange() = 0;
};

/// Where features read, observe and request the battle's phase.
struct IWorldStateProxyController : Interface {
  /// A listener that requests a phase has it announced at once, so later listeners may hear the two in reverse order.
  Event<EWorldState> OnWorldStateUpdate;

  /// The last request other than `Respawn`, whether or not it was applied.
  virtual EWorldState NextState() const = 0;
  virtual EWorldState CurrentState() const = 0;
  /// Only remembered in `NextState` while the proxy is locked or the phase is `Respawn`.
  virtual void SetWorldState(EWorldState state) = 0;
  virtual void LockChange() = 0;
  virtual void UnlockChange() = 0;
};

}
