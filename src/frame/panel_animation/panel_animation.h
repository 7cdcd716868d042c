#pragma once

#include <optional>

#include "platform/core/interface.h"

namespace Common::PanelAnimation::inline Interfaces {

struct IPanelAnimation : Interface {
  /// Calls back after that many seconds of game time, or after the time a panel takes to open.
  virtual void AnimationDelay(std::optional<float> delay, Action onDone) = 0;
};

}
