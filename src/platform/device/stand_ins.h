#pragma once

#include <string>
#include <vector>

#include "platform/core/outside_services.h"

inline namespace Platform {

// A desktop has none of a phone's outside services. These keep what they are told, and write it to the log; nothing
// leaves the machine.

/// Keeps the latest events.
class LoggedAnalytics final : public IAnalyticsService {
 public:
  struct Report {
    std::string Name;
    AnalyticsParameters Parameters;
  };

  /// Oldest first. The game writes them to the log itself.
  const std::vector<Report>& Reports() const { return _reports; }

  void Activate(const AnalyticsActivation& activation) override;
  void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  void ReportError(const std::string& condition, const std::string& stackTrace) override;
  void PauseSession() override;
  void ResumeSession() override;

 private:
  std::vector<Report> _reports;
};

/// Keeps what is scheduled, and never shows it.
class LoggedNotifications final : public INotificationService {
 public:
  const std::vector<LocalNotification>& Scheduled() const { return _scheduled; }

  void RegisterChannel(const NotificationChannel& channel) override;
  void Send(const LocalNotification& notification, const std::string& channelId) override;
  void CancelAll() override;

 private:
  std::vector<LocalNotification> _scheduled;
};

/// Grants every request at once.
class LoggedReview final : public IReviewService {
 public:
  void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onDone) override;
  void LaunchReviewFlow(ReviewInfo info, std::function<void(bool)> onDone) override;

 private:
  int _requests = 0;
};

}
