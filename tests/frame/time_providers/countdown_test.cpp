/*
 * Moves a virtual clock by hand past the end of a timer and checks what the label shows and how
 * often the end callback runs.
 */
#include <gtest/gtest.h>

#include "frame/time_providers/date_time_timer_view.h"
#include "frame/time_providers/time_provider.h"
#include "platform/scene/scene.h"
#include "playtest/pretended_device.h"

namespace Common::TimeProviders {
namespace {

TEST(Countdown, ShowsMinutesAndSecondsAndNeverALateTime) {
  using namespace std::chrono_literals;
  Playtest::VirtualClock clock;
  const TimeProvider time(clock);
  Scene scene;
  SceneObject& label = scene.CreateObject("Timer");
  Text& text = label.Add<Text>();
  auto& timer = label.Add<DateTimeTimerView>(text);
  int ends = 0;
  timer.SetupDateTime(time);
  timer.StartTimer(clock.Now() + 1h + 5min + 30s, [&] { ++ends; });

  timer.Update(0);
  // The hour is dropped: with 1:05:30 left the label reads "05:30".
  EXPECT_EQ(text.Value(), "05:30");
  clock.Move(1h + 5min + 33s);
  // Three seconds late by now; the second update proves that the callback does not run again.
  timer.Update(0);
  timer.Update(0);
  EXPECT_EQ(text.Value(), "00:00");
  EXPECT_EQ(ends, 1);
}

}
}
