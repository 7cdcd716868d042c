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

/// A wall-clock time with its zone, so that it stays the same moment when the device changes zones or to summer time.
struct ZonedTime {
  DateTime Local;
  /// How far the zone is ahead of UTC. Without it, the time is of whichever zone it is read in.
  std::optional<std::chrono::minutes> Offset{};

  /// This moment on the wall clock of the other's zone.
  DateTime InZoneOf(const ZonedTime& other) const {
    return Offset && other.Offset ? Local - *Offset + *other.Offset : Local;
  }
  bool IsAfter(const ZonedTime& other) const { return InZoneOf(other) > other.Local; }
  ZonedTime operator+(TimeSpan span) const { return {Local + span, Offset}; }
};

struct IClock : Interface {
  virtual ZonedTime ZonedNow() const = 0;
  DateTime Now() const { return ZonedNow().Local; }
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

/// The same with the zone's offset, "2030-01-15T12:00:00+03:00".
std::string ZonedTimeText(const ZonedTime& time);
std::optional<ZonedTime> ParseZonedTime(std::string_view text);

/// "[-][d.]hh:mm:ss", with a fraction only when there is one.
std::string TimeSpanText(TimeSpan span);
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);

}
