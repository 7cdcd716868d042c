/*
 * Counts down by comparing the end time with the provider's clock at each update, so frame times
 * add up no error. SetupDateTime must come before the first update of a running timer.
 */
#include "frame/time_providers/date_time_timer_view.h"

#include "platform/core/texts.h"

namespace Common::TimeProviders::inline Views {

void DateTimeTimerView::StartTimer(DateTime endTime, Action onDone) {
  _onDone = std::move(onDone);
  _requiredTime = endTime;
  _isEnable = true;
  OnStartTimer.Raise();
}

void DateTimeTimerView::StopTimer() {
  _isEnable = false;
  _text.SetText("");
  OnEndTimer.Raise();
}

void DateTimeTimerView::Update(float) {
  if (!_isEnable) return;
  _delta = _requiredTime - _timeProvider->CurrentTime();
  const SpanParts shown = PartsOf(std::max(_delta, TimeSpan::zero()));
  _text.SetText(Format("{0:00}:{1:00}", shown.Minutes, shown.Seconds));
  if (_delta > TimeSpan::zero()) return;
  // Cleared before the callback, so that a StartTimer call made inside it stays in effect.
  _isEnable = false;
  CallOnce(_onDone);
}

}
