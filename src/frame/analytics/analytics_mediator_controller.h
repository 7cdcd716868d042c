#pragma once

#include "frame/analytics/analytics.h"
#include "frame/analytics_controllers/analytics_controllers.h"
#include "frame/mediators/mediators.h"
#include "platform/core/container.h"

namespace Common::Mediators::inline Controllers {

/// Writes each analytics event to the log and hands it to every wrapper that is ready.
class AnalyticsMediatorController final : public Analitycs::IAnalyticsMediator, public IPauseListener {
 public:
  explicit AnalyticsMediatorController(const All<Plugins::AnalyticsControllers::IAnalyticWrapper>& wrappers)
      : _wrappers(wrappers) {}

  void ReportEvent(const std::string& message) override;
  void ReportEvent(const std::string& message, const AnalyticsParameters& parameters) override;
  void OnApplicationPause(bool value) override;

 private:
  All<Plugins::AnalyticsControllers::IAnalyticWrapper> _wrappers;
};

}
