/*
 * Answers calls for analytics, notifications and store reviews on the spot, from memory and the
 * log. Events and notifications collect in vectors that the accessors hand out by reference, so a
 * later call can change what a caller is looking at. The review callbacks run before the request
 * returns.
 */
#include "platform/device/stand_ins.h"

#include "platform/core/log.h"
#include "platform/core/texts.h"

inline namespace Platform {
namespace {

constexpr std::size_t MostKeptReports = 256;

}

// The key stays out of the log.
void LoggedAnalytics::Activate(const AnalyticsActivation&) { Log::Info("Analytics: activated"); }

void LoggedAnalytics::ReportEvent(const std::string& name, const AnalyticsParameters& parameters) {
  // Making room first holds the list at 256: the 257th event pushes out the first.
  if (_reports.size() == MostKeptReports) _reports.erase(_reports.begin());
  _reports.push_back({name, parameters});
}

void LoggedAnalytics::ReportError(const std::string& condition, const std::string& stackTrace) {
  Log::Info(Format("Analytics: told of the error {0}\n{1}", condition, stackTrace));
}

void LoggedAnalytics::PauseSession() { Log::Info("Analytics: session paused"); }

void LoggedAnalytics::ResumeSession() { Log::Info("Analytics: session resumed"); }

void LoggedNotifications::RegisterChannel(const NotificationChannel& channel) {
  Log::Info(Format("Notifications: channel {0} ({1}; {2}; importance {3})", channel.Id, channel.Name,
                   channel.Description, channel.Importance));
}

void LoggedNotifications::Send(const LocalNotification& notification, const std::string& channelId) {
  // Nothing but CancelAll takes an entry out, so one whose time has passed stays listed.
  _scheduled.push_back(notification);
  Log::Info(Format("Notifications: at {0} on {1}: {2}: {3}", DateTimeText(notification.FireTime), channelId,
                   notification.Title, notification.Text));
}

void LoggedNotifications::CancelAll() {
  _scheduled.clear();
  Log::Info("Notifications: all cancelled");
}

void LoggedReview::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onDone) {
  Log::Info("Store review: requested");
  // Counts up before use, so the first request is answered with 1.
  onDone(ReviewInfo{++_requests});
}

void LoggedReview::LaunchReviewFlow(ReviewInfo, std::function<void(bool)> onDone) {
  Log::Info("Store review: launched");
  onDone(true);
}

}
