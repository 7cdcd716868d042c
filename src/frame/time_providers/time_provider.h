#pragma once

#include "frame/time_providers/time_providers.h"

namespace Common::TimeProviders::inline Controllers {

/// Reads the device's local date and time afresh at every call.
class TimeProvider final : public ITimeProvider {
 public:
  explicit TimeProvider(const IClock& clock) : _clock(clock) {}

  DateTime CurrentTime() const override { return _clock.Now(); }
  ZonedTime CurrentZonedTime() const override { return _clock.ZonedNow(); }

 private:
  const IClock& _clock;
};

}
