#pragma once

#include "platform/core/event.h"
#include "platform/core/geometry.h"

namespace Game::ResultChest::inline Interfaces {

/// How the chapter will end: with a chest, with a drop from its last enemy, or with neither.
struct IResultChestHandler : Interface {
  Event<> OnGiveChest;

  virtual bool HasChest() const = 0;
  virtual bool HasDrop() const = 0;
  virtual void GiveChest() = 0;
  virtual void SetChestState(bool value) = 0;
  virtual void SetDropState(bool value) = 0;
};

struct IChestView : Interface {
  Event<> OnChestOpened;
  Event<> OnChestOnPosition;

  virtual void OpenChest() = 0;
  /// Slides along its forward axis until it is level with the target, and opens there.
  virtual void MoveChest(Vector3 targetPosition) = 0;
  virtual Vector3 Position() const = 0;
};

struct IChestFactory : Interface {
  /// Null when the scene has no single spawn point for it.
  virtual IChestView* CreateChest() = 0;
};

/// Hands out the extra loot with which a battle of one game type ends.
struct IResultChestController : Interface {};

}
