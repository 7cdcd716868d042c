#pragma once

#include "platform/core/event.h"
#include "platform/core/interface.h"

namespace Meta::UiQueue::inline Interfaces {

/// The controller of a pop-up that the queue must wait for, whoever has opened it.
struct IWindowQueueCloseHandler : Interface {
  /// The last thing that closing does, when `IsOpened` is false again.
  Event<> OnClose;

  /// True from before the pop-up grants anything, since a grant can queue another pop-up.
  virtual bool IsOpened() const = 0;
};

/// Lets the pop-ups that open by themselves do so one at a time.
struct IUiQueue : Interface {
  /// Raised at start-up and when the last open pop-up has closed, with whether others are waiting.
  Event<bool> OnCloseWindow;
};

}
