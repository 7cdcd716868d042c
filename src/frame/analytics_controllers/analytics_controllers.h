#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/core/outside_services.h"

namespace Plugins::AnalyticsControllers {

inline namespace Settings {

/// What the analytics service is activated with.
using TelemetryConfig = AnalyticsActivation;

}

inline namespace Interfaces {

/// The game's side of one analytics service.
struct IAnalyticWrapper : Interface {
  /// For a service that becomes ready later than its wrapper is created.
  Event<> OnInited;

  virtual bool IsInitialized() const = 0;
  virtual void TrackSessionResume() = 0;
  virtual void TrackSessionPause() = 0;
  virtual void ReportError(const std::string& condition, const std::string& stackTrace) = 0;
  virtual void ReportEvent(const std::string& message) = 0;
  virtual void ReportEvent(const std::string& message, const AnalyticsParameters& data) = 0;
};

}

}
