#pragma once

#include <string>

#include "frame/analytics/analytics.h"
#include "platform/core/event.h"

namespace Meta::Analytics::inline Controllers {

/// The base of the listeners that turn the hub's events into analytics events.
class MetaAnalytics {
 protected:
  MetaAnalytics(Common::Analitycs::IAnalyticsMediator& mediator, const Common::Analitycs::IAnalyticsHelper& helper)
      : _mediator(mediator), _helper(helper) {}

  /// Every event carries the chapter, between its `leading` and its `trailing` parameters.
  void Report(const std::string& name, AnalyticsParameters leading, const AnalyticsParameters& trailing = {}) const {
    _helper.SetStage(leading);
    for (const auto& [key, value] : trailing) leading[key] = value;
    _mediator.ReportEvent(name, leading);
  }

 private:
  Common::Analitycs::IAnalyticsMediator& _mediator;
  const Common::Analitycs::IAnalyticsHelper& _helper;
};

}
