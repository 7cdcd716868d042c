#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/interface.h"

inline namespace Platform {

using TimeSpan = std::chrono::milliseconds;
/// A wall-clock time of the device's own time zone.
using DateTime = std::chrono::local_time<TimeSpan>;

struct IClock : Interface {
  virtual DateTime Now() const = 0;
};

inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
inline TimeSpan SpanOfSeconds(double seconds) {
  return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

/// A span taken apart as a clock shows it. All parts of a negative span are negative or 0.
struct SpanParts {
  int Days, Hours, Minutes, Seconds, Milliseconds;
};
SpanParts PartsOf(TimeSpan span);

/// ISO 8601 without a zone, "2030-01-15T12:00:00", with a fraction only when there is one.
std::string DateTimeText(DateTime time);
std::optional<DateTime> ParseDateTime(std::string_view text);

/// "[-][d.]hh:mm:ss", with a fraction only when there is one.
std::string TimeSpanText(TimeSpan span);
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);

}
