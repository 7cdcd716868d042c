#pragma once

#include <string>

#include "frame/mediators/mediators_enums.h"
#include "platform/core/interface.h"
#include "platform/core/outside_services.h"

namespace Common::Analitycs::inline Interfaces {

/// The one entry point for analytics events. Every event is also written to the log.
struct IAnalyticsMediator : Interface {
  virtual void ReportEvent(const std::string& message) = 0;
  virtual void ReportEvent(const std::string& message, const AnalyticsParameters& parameters) = 0;
};

/// Adds the player's current amounts to an event, as "stage", "soft", "hard" and "energy".
struct IAnalyticsHelper : Interface {
  virtual void SetStage(AnalyticsParameters& parameters) const = 0;
  virtual void SetSoft(AnalyticsParameters& parameters) const = 0;
  virtual void SetHard(AnalyticsParameters& parameters) const = 0;
  virtual void SetEnergy(AnalyticsParameters& parameters) const = 0;
};

struct IAnalyticsSceneController : Interface {
  /// Reports the launch of the scene.
  virtual void Initialize(Mediators::ESceneType sceneType) = 0;
};

struct IAnalyticsSettingsController : Interface {};

struct ITaskAnalytics : Interface {};

}
