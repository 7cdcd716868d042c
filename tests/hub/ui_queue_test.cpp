/*
 * Checks the order in which a queue gives producers their turns to open popups. Fake producers and
 * popups write what happens into one shared string, which the tests compare as a whole. A turn
 * starts from `Initialize` or from a popup's close event, and a producer may open the popup again
 * within that very event. The queue is built before a test sets any flags, so `Initialize` is what
 * reads them.
 */
#include <gtest/gtest.h>

#include "hub/ui_queue/ui_queue_controller.h"

namespace HubTests {
namespace {

using Common::UiQueue::EWindowQueuePriority;
using Common::UiQueue::IWindowQueue;

struct Popup final : Meta::UiQueue::IWindowQueueCloseHandler {
  bool IsOpened() const override { return IsOpen; }
  // The flag falls before the event is raised, because the queue may give the next turn during
  // `Raise` and that turn may open this popup again. Clearing it afterwards would wipe out the new
  // opening.
  void Close() {
    IsOpen = false;
    OnClose.Raise();
  }

  bool IsOpen = false;
};

// `IsPending` stays set after a turn, so a story with one letter for it also shows that the queue
// did not take the same start-up change twice.
struct Producer final : IWindowQueue {
  Producer(char letter, EWindowQueuePriority rank, Popup& window, std::string& story)
      : Letter(letter), Rank(rank), Window(window), Story(story) {}

  bool HasChanges() override { return IsPending; }
  EWindowQueuePriority Priority() const override { return Rank; }
  void Execute() override {
    Story += Letter;
    Window.IsOpen = OpensPopup;
  }
  void Announce() { OnAddChange.Raise(*this); }

  char Letter;
  EWindowQueuePriority Rank;
  Popup& Window;
  std::string& Story;
  bool IsPending = false;
  bool OpensPopup = true;
};

/// `Story` gets a producer's letter for each turn, and "+" or "." for each report that more or none are waiting.
struct PopupQueue : testing::Test {
  // Closing can open the window for the next producer, so this repeats until a turn leaves it
  // closed.
  void CloseAll() {
    while (Window.IsOpen) Window.Close();
  }

  std::string Story;
  Popup Window, Other;
  Producer Box{'B', EWindowQueuePriority::Medium, Window, Story};
  Producer Level{'L', EWindowQueuePriority::High, Window, Story};
  Producer Offer{'O', EWindowQueuePriority::High, Window, Story};
  Meta::UiQueue::UiQueueController Queue{{{&Box, &Level, &Offer}}, {{&Window, &Other}}};
  // Comes last, so it ends before the queue it listens to and the string it writes to.
  Subscription Reports = Queue.OnCloseWindow.Subscribe([this](bool more) { Story += more ? '+' : '.'; });
};

TEST_F(PopupQueue, WhatWaitsAtStartUpComesInTheProducersOrder) {
  // Box goes first although its rank is the lowest: at start-up the order of the constructor's
  // list counts, not the priority.
  Box.IsPending = Level.IsPending = Offer.IsPending = true;
  Queue.Initialize();
  EXPECT_EQ(Story, "+B");
  CloseAll();
  EXPECT_EQ(Story, "+B+L+O.");
}

TEST_F(PopupQueue, AnnouncementsWaitForEveryOpenPopupAndComeByPriorityThenAge) {
  Queue.Initialize();
  Window.IsOpen = Other.IsOpen = true;
  // Offer and Level share the High rank, so the older Offer leads. Box announced itself twice and
  // gets two turns, both after them.
  for (Producer* producer : {&Box, &Offer, &Box, &Level}) producer->Announce();
  Other.Close();
  EXPECT_EQ(Story, ".");
  CloseAll();
  EXPECT_EQ(Story, ".+O+L+B+B.");
}

TEST_F(PopupQueue, ATurnThatOpensNothingHoldsNobodyUp) {
  Box.OpensPopup = Offer.OpensPopup = false;
  Box.IsPending = Level.IsPending = Offer.IsPending = true;
  Queue.Initialize();
  CloseAll();
  // B opens nothing, so L follows at once without a close or a report between them. O opens
  // nothing either, and the final "." comes without anything to close.
  EXPECT_EQ(Story, "+BL+O.");
}

TEST_F(PopupQueue, AnAnnouncementDuringStartUpWaitsForItAndIsShownOnce) {
  Level.IsPending = true;
  // Level is both pending and announced but gets one turn. Offer is merely announced, so its
  // letter shows that early announcements are kept.
  Level.Announce();
  Offer.Announce();
  EXPECT_EQ(Story, "");
  Queue.Initialize();
  CloseAll();
  EXPECT_EQ(Story, "+L+O.");
}

}
}
