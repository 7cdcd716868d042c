/*
 * Writes wall-clock times, zoned times and spans as text and reads them back. The writers split a
 * value with PartsOf and share ClockText; the readers drive a TimeScanner, which eats the text
 * from the front, so its calls must follow the order of the text. A misfit does not stop the scan:
 * Number gives 0 from then on, and the reader asks IsWhole once at the end. ParseDateTime goes
 * through ParseZonedTime and refuses a zone.
 */
#include "platform/core/date_time.h"

#include <fmt/core.h>

#include <charconv>

inline namespace Platform {
namespace {

/// Reads the numbers and separators of a date or span from left to right, and remembers any misfit.
class TimeScanner {
 public:
  explicit TimeScanner(std::string_view text) : _rest(text) {}

  bool Skip(char separator) {
    if (!_rest.starts_with(separator)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  int Number(unsigned most, char before = 0) {
    if (before && !Skip(before)) _isValid = false;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
    _rest.remove_prefix(end - _rest.data());
    if (error != std::errc() || value > most) _isValid = false;
    return _isValid ? static_cast<int>(value) : 0;
  }

  /// ":mm:ss[.fraction]" after the given hours.
  TimeSpan RestOfClock(int hours) {
    // ParseTimeSpan hands over a first number that may be far larger, so the limit is checked here
    // too.
    if (hours > 23) _isValid = false;
    TimeSpan span = std::chrono::hours(hours);
    span += std::chrono::minutes(Number(59, ':'));
    span += std::chrono::seconds(Number(59, ':'));
    if (!Skip('.')) return span;
    // Digits after the third are consumed but weigh 0: ".25" adds 200 + 50 ms, and ".1239" adds
    // 123 ms.
    for (int weight = 100; !_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9'; weight /= 10) {
      span += TimeSpan((_rest[0] - '0') * weight);
      _rest.remove_prefix(1);
    }
    return span;
  }

  /// "Z", "+hh:mm" or "-hh:mm", where there is one.
  std::optional<std::chrono::minutes> ZoneOffset() {
    if (Skip('Z')) return std::chrono::minutes(0);
    const int sign = Skip('+') ? 1 : Skip('-') ? -1 : 0;
    if (sign == 0) return std::nullopt;
    const std::chrono::hours hours(Number(23));
    // The sign covers both parts: "-03:30" is -(180 + 30) = -210 minutes.
    return sign * (hours + std::chrono::minutes(Number(59, ':')));
  }

  bool IsWhole() const { return _isValid && _rest.empty(); }

 private:
  std::string_view _rest;
  bool _isValid = true;
};

// Expects parts that are not negative, so callers pass an absolute span or the time since
// midnight.
std::string ClockText(const SpanParts& parts) {
  return fmt::format("{:02}:{:02}:{:02}", parts.Hours, parts.Minutes, parts.Seconds) +
         (parts.Milliseconds ? fmt::format(".{:03}", parts.Milliseconds) : "");
}

}

SpanParts PartsOf(TimeSpan span) {
  using namespace std::chrono;
  // Division truncates toward zero, so -90500 ms gives -1 minute, -30 seconds and -500 ms.
  return {static_cast<int>(span / days(1)), static_cast<int>(span / hours(1) % 24),
          static_cast<int>(span / minutes(1) % 60), static_cast<int>(span / seconds(1) % 60),
          static_cast<int>(span.count() % 1000)};
}

std::string DateTimeText(DateTime time) {
  // Rounding down, not toward zero, keeps the time of day positive for dates before 1970.
  const auto midnight = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(midnight);
  return fmt::format("{:04}-{:02}-{:02}T{}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), ClockText(PartsOf(time - midnight)));
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  const std::optional<ZonedTime> time = ParseZonedTime(text);
  return time && !time->Offset ? std::optional(time->Local) : std::nullopt;
}

std::string ZonedTimeText(const ZonedTime& time) {
  if (!time.Offset) return DateTimeText(time.Local);
  const SpanParts offset = PartsOf(std::chrono::abs(*time.Offset));
  return fmt::format("{}{}{:02}:{:02}", DateTimeText(time.Local), time.Offset->count() < 0 ? '-' : '+', offset.Hours,
                     offset.Minutes);
}

std::optional<ZonedTime> ParseZonedTime(std::string_view text) {
  TimeScanner scanner(text);
  const std::chrono::year year(scanner.Number(9999));
  // Read in a statement of its own, because the operands of one expression may be evaluated in
  // either order.
  const int month = scanner.Number(12, '-');
  const std::chrono::year_month_day date = year / month / scanner.Number(31, '-');
  const TimeSpan clock = scanner.RestOfClock(scanner.Number(23, 'T'));
  const auto offset = scanner.ZoneOffset();
  // The scanner lets "2030-02-30" through, as 30 is within 31; only the calendar check refuses it.
  if (!scanner.IsWhole() || !date.ok()) return std::nullopt;
  return ZonedTime{std::chrono::local_days(date) + clock, offset};
}

std::string TimeSpanText(TimeSpan span) {
  const SpanParts parts = PartsOf(std::chrono::abs(span));
  return (span.count() < 0 ? "-" : "") + (parts.Days ? fmt::format("{}.", parts.Days) : "") + ClockText(parts);
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
  constexpr unsigned MostDays = 10'000'000;
  TimeScanner scanner(text);
  const int sign = scanner.Skip('-') ? -1 : 1;
  const int first = scanner.Number(MostDays);
  // The dot tells what the first number was: 1 day in "1.02:03:04", 2 hours in "02:03:04". Without
  // days, "26:00:00" is refused.
  const TimeSpan span = scanner.Skip('.') ? std::chrono::days(first) + scanner.RestOfClock(scanner.Number(23))
                                          : scanner.RestOfClock(first);
  return scanner.IsWhole() ? std::optional(sign * span) : std::nullopt;
}

}
