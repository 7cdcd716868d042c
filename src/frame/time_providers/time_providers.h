#pragma once

#include "platform/core/date_time.h"

namespace Common::TimeProviders::inline Interfaces {

/// The one clock of task periods, offers, energy and notifications.
struct ITimeProvider : Interface {
  virtual DateTime CurrentTime() const = 0;
  virtual ZonedTime CurrentZonedTime() const = 0;
};

}
