/*
 * Sends each event first to the log and then to the wrappers. The log entry is written whether or
 * not a wrapper is ready. An event is not queued, so a wrapper that is not yet initialized does
 * not get it later from here.
 */
#include "frame/analytics/analytics_mediator_controller.h"

#include "platform/core/log.h"
#include "platform/core/texts.h"

namespace Common::Mediators::inline Controllers {
namespace {

// Tries the alternatives in turn and leaves the string for last, where `std::get` throws if the
// value holds none of them. A double is narrowed to float for the log only; the wrappers receive
// the original parameters.
std::string ParameterText(const AnalyticsValue& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const float* number = std::get_if<float>(&value)) return NumberText(*number);
  if (const double* number = std::get_if<double>(&value)) return NumberText(static_cast<float>(*number));
  return std::get<std::string>(value);
}

}

void AnalyticsMediatorController::ReportEvent(const std::string& message) {
  Log::Info("<b>Event:</b> " + message);
  for (auto* wrapper : _wrappers) {
    if (wrapper->IsInitialized()) wrapper->ReportEvent(message);
  }
}

void AnalyticsMediatorController::ReportEvent(const std::string& message, const AnalyticsParameters& parameters) {
  // The log ends the entry with a line break of its own, which makes the closing empty line.
  std::string entry = "<b>Event: " + message + "</b>\n";
  for (const auto& [name, value] : parameters) entry += Format("{0} : {1}\n", name, ParameterText(value));
  Log::Info(entry);
  for (auto* wrapper : _wrappers) {
    if (wrapper->IsInitialized()) wrapper->ReportEvent(message, parameters);
  }
}

void AnalyticsMediatorController::OnApplicationPause(bool value) {
  // Unlike events, pause and resume are passed on without asking whether the wrapper is
  // initialized.
  for (auto* wrapper : _wrappers) {
    if (value) {
      wrapper->TrackSessionPause();
    } else {
      wrapper->TrackSessionResume();
    }
  }
}

}
