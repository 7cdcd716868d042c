#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/date_time.h"
#include "platform/core/interface.h"
#include "platform/core/ordered_map.h"

inline namespace Platform {

using AnalyticsValue = std::variant<int, bool, float, double, std::string>;
using AnalyticsParameters = OrderedMap<std::string, AnalyticsValue>;

/// How the game introduces itself to the analytics service.
struct AnalyticsActivation {
  std::string ApiKey;
  /// Seconds in the background after which a new session begins.
  int SessionTimeout = 0;
  bool LocationTracking = false;
  /// Whether the service writes a log of its own.
  bool Logs = false;
  bool HandleFirstActivationAsUpdate = false;
  bool StatisticsSending = false;
};

struct IAnalyticsService : Interface {
  virtual void Activate(const AnalyticsActivation& activation) = 0;
  virtual void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  virtual void ReportError(const std::string& condition, const std::string& stackTrace) = 0;
  virtual void PauseSession() = 0;
  virtual void ResumeSession() = 0;
};

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  int Importance = 0;
};

struct LocalNotification {
  std::string Title;
  std::string Text;
  DateTime FireTime;
  std::string SmallIcon;
  std::string LargeIcon;
};

/// Shows notifications at a later time, whether or not the game runs then.
struct INotificationService : Interface {
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Send(const LocalNotification& notification, const std::string& channelId) = 0;
  /// Both the scheduled and the shown ones.
  virtual void CancelAll() = 0;
};

/// The store's leave to launch one review flow.
struct ReviewInfo {
  int Id = 0;
};

/// The app store's review prompt. Each operation calls back once, possibly before it returns.
struct IReviewService : Interface {
  /// Answers nothing when the request has failed.
  virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onDone) = 0;
  /// Answers whether the flow ran without an error.
  virtual void LaunchReviewFlow(ReviewInfo info, std::function<void(bool)> onDone) = 0;
};

}
