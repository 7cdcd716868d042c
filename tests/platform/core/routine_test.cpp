/*
 * Runs coroutines under a hand-driven clock and records their progress as marks in `Done`. A
 * routine runs up to its first wait inside `StartRoutine`; after that, `RunFrames` advances the
 * clock and resumes what is due. The tests cover nested routines, scaled and real time, stopping
 * from inside, and exceptions.
 */
#include "platform/core/routine.h"

#include <gtest/gtest.h>

#include <string>

#include "support/logged_errors.h"

namespace {

struct Routines : testing::Test {
  // The clock moves before the routines resume, so they see the time of the new frame.
  void RunFrames(int count) {
    while (count-- > 0) {
      Clock.BeginFrame(1.0f / 60);
      Runner.ResumeRoutines();
    }
  }

  // Parameters are taken by value because a coroutine outlives the call that made it; a reference
  // to a temporary would dangle after the first wait.
  Routine Steps(std::string marks, Action atEachStep) {
    for (const char mark : marks) {
      if (atEachStep) atEachStep();
      Done += mark;
      co_await NextFrame{};
    }
  }

  Routine Around(Routine inner) {
    Done += "(";
    co_await inner;
    Done += ")";
  }

  Time Clock;
  RoutineRunner Runner{Clock};
  std::string Done;
};

TEST_F(Routines, TheFirstStepRunsAtOnceAndTheNextInALaterFrame) {
  Runner.StartRoutine(Around(Steps("ab", nullptr)));
  // Resuming without a new frame on the clock must not get past `NextFrame`.
  Runner.ResumeRoutines();
  EXPECT_EQ(Done, "(a");
  RunFrames(2);
  EXPECT_EQ(Done, "(ab)");
}

TEST_F(Routines, OnlyRealSecondsPassWhileTimeStandsStill) {
  Runner.StartRoutine(CallAfter(Seconds{1}, [this] { Done += "scaled"; }));
  Runner.StartRoutine(CallAfter(RealSeconds{1}, [this] { Done += "real,"; }));
  Clock.SetTimeScale(0);
  RunFrames(60);
  Clock.SetTimeScale(2);
  // At double speed 29 frames make 58/60 of a scaled second, and the 30th completes it. The 60
  // frames at scale 0 added nothing.
  RunFrames(29);
  EXPECT_EQ(Done, "real,");
  RunFrames(1);
  EXPECT_EQ(Done, "real,scaled");
}

TEST_F(Routines, OneStoppedFromInsideRunsOnToItsNextWait) {
  RoutineHandle handle;
  // The handle is passed in rather than returned, since the first step already runs during this
  // call and stops itself through it.
  Runner.StartRoutine(handle, Around(Steps("abc", [&] { handle.Stop(); })));
  Runner.StartRoutine(Steps("xyz", [this] {
    if (Done.ends_with('x')) Runner.StopAllRoutines();
  }));
  RunFrames(5);

  // "a" and "y" are still written after the stop, as it takes effect at the next wait. The closing
  // bracket is missing because the outer routine ends with the inner one.
  EXPECT_EQ(Done, "(axy");
  EXPECT_FALSE(handle.IsRunning());
  // Stopping a routine that has already ended is allowed.
  handle.Stop();
}

TEST_F(Routines, AFailureIsLoggedAndEndsOnlyItsOwnRoutine) {
  ExpectedErrors errors;
  Runner.StartRoutine(Around(CallAfter(Seconds{0}, [] { throw std::runtime_error("broken"); })));
  Runner.StartRoutine(Steps("ab", nullptr));
  RunFrames(3);

  EXPECT_EQ(Done, "(ab");
  EXPECT_EQ(errors.Messages, std::vector<std::string>{"broken"});
}

}
