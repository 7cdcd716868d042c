/*
 * Tests what listeners may do to an event while it is being raised: end each other, subscribe new
 * ones, raise it again or destroy it. The order of calls is collected in a string. A subscription
 * ends when its object is replaced or destroyed, so the tests keep them in named variables.
 */
#include "platform/core/event.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Event, ARaiseSkipsListenersAddedOrEndedDuringIt) {
  Event<> event;
  std::string calls;
  Subscription second, late;
  const Subscription first = event.Subscribe([&] {
    calls += "a";
    second.End();
    // Stored outside the listener to stay alive, so the missing "d" is due to the running raise
    // and not to an ended subscription.
    late = event.Subscribe([&] { calls += "d"; });
  });
  second = event.Subscribe([&] { calls += "b"; });
  const Subscription third = event.Subscribe([&] { calls += "c"; });

  event.Raise();

  EXPECT_EQ(calls, "ac");
}

TEST(Event, AListenerMayReplaceItselfAndRaiseAgain) {
  Event<int> event;
  std::string calls;
  Subscription subscription;
  // The 40 letters are too long for the usual in-place storage of a string. If replacing the
  // subscription freed the running listener, `name` would be read from released memory below.
  subscription = event.Subscribe([&, name = std::string(40, 'x')](int) {
    subscription = event.Subscribe([&](int depth) { calls += std::to_string(depth); });
    event.Raise(2);
    calls += name.back();
  });

  event.Raise(1);
  event.Raise(3);

  // Raise(1) replaces the listener, the nested Raise(2) reaches the new one and adds "2", then the
  // old one adds "x". Raise(3) adds "3".
  EXPECT_EQ(calls, "2x3");
}

TEST(Event, AListenerMayDestroyTheEventAndSubscriptionsOutliveIt) {
  auto event = std::make_unique<Event<>>();
  // Both subscriptions end at the close of the test, when the event has long been gone.
  const Subscription destroying = event->Subscribe([&] { event.reset(); });
  const Subscription skipped = event->Subscribe([] { FAIL(); });

  event->Raise();

  EXPECT_FALSE(event);
}

}
