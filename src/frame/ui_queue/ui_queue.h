#pragma once

#include "frame/ui_queue/ui_queue_enums.h"
#include "platform/core/event.h"
#include "platform/core/interface.h"

namespace Common::UiQueue::inline Interfaces {

/// A producer of hub pop-ups that must not overlap. The hub's queue gives each producer its turn.
struct IWindowQueue : Interface {
  /// Asks a running hub for one turn.
  Event<IWindowQueue&> OnAddChange;

  /// Whether a pop-up has become due while the hub was away. Asking may clear the answer.
  virtual bool HasChanges() = 0;
  /// Asked once at the hub's start-up: how many pop-ups have.
  virtual int TakePendingTurns() { return HasChanges() ? 1 : 0; }
  /// Shows the pop-up, or hands out what leads to it.
  virtual void Execute() = 0;
  virtual EWindowQueuePriority Priority() const = 0;
};

}
