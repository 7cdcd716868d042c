/*
 * Adapts the analytics service to the wrapper interface by plain forwarding. Activation happens in
 * the constructor, before a caller can reach the other methods, so the wrapper counts as
 * initialized from the start and does not raise `OnInited`.
 */
#pragma once

#include "frame/analytics_controllers/analytics_controllers.h"

namespace Plugins::AnalyticsControllers::inline Controllers {

/// Activates the device's analytics service, and passes everything on to it.
class TelemetryAnalyticWrapper final : public IAnalyticWrapper {
 public:
  TelemetryAnalyticWrapper(IAnalyticsService& service, const TelemetryConfig& config) : _service(service) {
    service.Activate(config);
  }

  bool IsInitialized() const override { return true; }
  void TrackSessionResume() override { _service.ResumeSession(); }
  void TrackSessionPause() override { _service.PauseSession(); }
  void ReportError(const std::string& condition, const std::string& stackTrace) override {
    _service.ReportError(condition, stackTrace);
  }
  // The service is given an empty parameter set, so both overloads end in the same kind of call.
  void ReportEvent(const std::string& message) override { _service.ReportEvent(message, {}); }
  void ReportEvent(const std::string& message, const AnalyticsParameters& data) override {
    _service.ReportEvent(message, data);
  }

 private:
  IAnalyticsService& _service;
};

}
