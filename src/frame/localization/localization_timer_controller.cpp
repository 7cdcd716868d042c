/*
 * Chooses a wording by length: a closing text, a number of days, or a clock text. The order of the
 * checks matters, since the clock part relies on long spans having returned already.
 */
#include "frame/localization/localization_timer_controller.h"

#include "platform/core/numbers.h"

namespace Common::Localization::inline Controllers {
namespace {

constexpr std::chrono::hours LongestClockText{36};
/// Russian has one word for up to four days and another from five on.
constexpr int MostFewDays = 4;
constexpr int HoursPerDay = 24;

}

std::string LocalizationTimerController::GetTimer(TimeSpan timeSpan, bool hasZeroValue) const {
  if (hasZeroValue && timeSpan < std::chrono::seconds(1)) return Translate("UI/TIMER_END_TIME");

  // Rounded, not cut off: 37 hours count as 2 days.
  const int days = RoundToInt(TotalSeconds(timeSpan) / TotalSeconds(std::chrono::days(1)));
  if (days > MostFewDays) return Format(Translate("UI/TIMER_MORE_5D"), days);
  if (timeSpan > LongestClockText) return Format(Translate("UI/TIMER_LESS_36H"), days);

  const SpanParts parts = PartsOf(timeSpan);
  // Days are folded into hours, so exactly 36 hours, still a clock text, gives 1 * 24 + 12 = 36.
  const int hours = parts.Days * HoursPerDay + parts.Hours;
  std::string text;
  if (hours > 0) text += Amount(hours, "UI/TIMER_H") + " ";
  // Minutes stay after hours even at zero.
  if (hours > 0 || parts.Minutes > 0) text += Amount(parts.Minutes, "UI/TIMER_M") + " ";
  return text + Amount(parts.Seconds, "UI/TIMER_S");
}

std::string LocalizationTimerController::Amount(int number, std::string_view unitKey) const {
  return Format("{0:00} {1}", number, Translate(unitKey));
}

}
