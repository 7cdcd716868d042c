#pragma once

#include "frame/mediators/mediators_enums.h"
#include "platform/core/interface.h"

namespace Common::Mediators::inline Interfaces {

// Every scene's start-up calls these three steps, also on the services that last the whole game: what must happen
// only once keeps a flag of its own.

/// The first step of a scene's start-up: the providers read their configuration.
struct IDataInitialize : Interface {
  virtual void SetupData() = 0;
};

/// The second step, run group by group.
struct IPreInitialize : Interface {
  virtual EInitializationOrder InitializationOrder() const = 0;
  virtual void Initialize() = 0;
};

/// The last step, run in binding order.
struct IInitialize : Interface {
  virtual void Initialize() = 0;
};

/// Updated once a frame with the scaled frame time, when it is bound or has been added to the update mediator.
struct IUpdatable : Interface {
  virtual void Update(float deltaTime) = 0;
};

/// Additions and removals take effect with the next frame, so an updatable must outlive the frame that removes it.
struct IUpdateMediator : Interface {
  virtual void AddUpdatable(IUpdatable& updatable) = 0;
  virtual void RemoveUpdatable(IUpdatable& updatable) = 0;
};

struct IPauseListener : Interface {
  /// True when the application goes to the background, false when it comes back.
  virtual void OnApplicationPause(bool value) = 0;
};

struct IQuitListener : Interface {
  virtual void OnApplicationQuit() = 0;
};

struct IInitializeMediatorController : Interface {};
struct IPauseMediator : Interface {};
struct IQuitMediator : Interface {};

}
