/*
 * Plays the start panel as a player would: the tests open the hub with chosen currencies, tap
 * widgets by their paths, and read back balances, texts, shown windows and logged events. Card
 * prices are not set here; they follow from the balances before and after a tap. The hub has to be
 * open before the first tap, because the tapped paths belong to its windows.
 */
#include "hub/hub_fixture.h"

#include <algorithm>

namespace HubTests {
namespace {

using StartPanel = HubFixture;

TEST_F(StartPanel, EachCardChargesItsPriceOnceAndLoadsItsBattle) {
  const struct {
    const char* Mode;
    const char* Scene;
    int Energy, Tickets;
  } cases[] = {
      {"Classic", "GameScene", 7, 2}, {"HeroVsHero", "HeroFightScene", 10, 1}, {"Adventure", "AdventureScene", 5, 2}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Mode);
    // Stage 6 unlocks Adventure, which is still closed at 5. No energy is given, so the hub's
    // starting balance counts: it is 10, as the HeroVsHero pass shows by paying in tickets and
    // keeping 10.
    OpenHub({{ECurrencyType::Stage, 6}, {ECurrencyType::Ticket, 2}});
    // Three hubs open within one test, so the log is emptied to let the count below cover this
    // pass alone.
    Logged.clear();
    Tap("MainMenu/StartGame");
    // The second tap must not pay again. Classic costs 3, so 10 energy becomes 7, where a second
    // charge would leave 4.
    DoubleTap(Format("StartGame/{0}", each.Mode));
    UntilScene(each.Scene);
    EXPECT_EQ(Amount(ECurrencyType::Energy), each.Energy);
    EXPECT_EQ(Amount(ECurrencyType::Ticket), each.Tickets);
    EXPECT_EQ(CountLogged("Meta_start_game"), 1);
    const std::string event = LastEvent("Meta_start_game");
    EXPECT_NE(event.find(Format("mode : {0}\nenergy : {1}\nskills : ", each.Mode, each.Energy)), event.npos) << event;
    EXPECT_EQ(std::ranges::count(event, ','), 3);
  }
}

TEST_F(StartPanel, ALockedCardDoesNothingAndAnUnpaidOneOffersItsRefill) {
  // Energy 2 covers neither Adventure at 5 nor Classic at 3. The locked card is therefore
  // unaffordable too, and the missing refill window shows that the lock wins over the price.
  OpenHub({{ECurrencyType::Stage, 5}, {ECurrencyType::Energy, 2}, {ECurrencyType::Hard, 30}});
  TapAll({"MainMenu/StartGame", "StartGame/Adventure"});
  EXPECT_EQ(TextOf("StartGame/Adventure/Lock"), "Opens in chapter 6");
  EXPECT_FALSE(IsShown("EnergyRecovery"));
  EXPECT_EQ(Find("StartGame/Classic/Cost/Label").Get<Text>()->Value(), "<color=red>3</color>");

  TapAll({"StartGame/Classic", "EnergyRecovery/CloseButton"});
  EXPECT_EQ(Amount(ECurrencyType::Energy), 2);
  const std::string countdown = TextOf("StartGame/TimerText");
  Wait(2);
  EXPECT_NE(TextOf("StartGame/TimerText"), countdown);

  // The purchase turns the 30 Hard into 5 tickets and leaves 0, so the next tap on the same button
  // cannot be paid and leads to the shop.
  TapAll({"StartGame/HeroVsHero", "TicketRecovery/BuyButton"});
  EXPECT_EQ(TextOf("StartGame/TicketButton"), "5");
  EXPECT_EQ(LastEvent("Meta_Buy_Ticket"), "stage : 5\nticket_old : 0\nticket_new : 5\nhard : 0\n");

  Tap("TicketRecovery/BuyButton");
  EXPECT_EQ(Amount(ECurrencyType::Ticket), 5);
  EXPECT_TRUE(IsShown("Shop"));
  EXPECT_FALSE(IsShown("StartGame"));
  Tap("Navigation/MainMenu");
  EXPECT_TRUE(IsShown("MainMenu"));
}

TEST_F(StartPanel, ADoubleTapPaysForNothingInTheWindowThatItOpens) {
  OpenHub({{ECurrencyType::Stage, 6}, {ECurrencyType::Energy, 5}, {ECurrencyType::Hard, 100}});
  DoubleTap("MainMenu/StartGame");
  EXPECT_EQ(Amount(ECurrencyType::Energy), 5);

  SetAmount(ECurrencyType::Energy, 0);
  Tap("StartGame/EnergyButton");
  // The button's place can be read while its window is open. The double tap then lands there with
  // the window closed: its first tap meets a card that 0 energy cannot pay, which opens the
  // refill, and its second falls on the button that would spend Hard.
  const Vector2 overTheLowestCard = PlaceOf("EnergyRecovery/HardEnergy");
  Tap("EnergyRecovery/CloseButton");
  DoubleTap(overTheLowestCard);
  EXPECT_TRUE(IsShown("EnergyRecovery"));
  EXPECT_EQ(Amount(ECurrencyType::Hard), 100);
}

TEST_F(StartPanel, TakesTheMenusPlaceAndGivesItBack) {
  OpenHub();
  std::string story;
  auto& windows = Get<Meta::UI::IUIMetaManager>();
  // Declared after `story`, so the listeners end before the string they write to. Subscribing
  // after `OpenHub` keeps the windows of the start out of the story.
  Subscriptions listening;
  listening += windows.OnWindowShow.Subscribe([&](EUIMetaWindow window) { story += Format("show {0}, ", window); });
  listening += windows.OnWindowHide.Subscribe(
      [&](EUIMetaWindow window, int count) { story += Format("hide {0} {1}, ", window, count); });
  TapAll({"MainMenu/StartGame", "StartGame/CloseButton"});
  EXPECT_EQ(story, "hide MainMenu -1, show StartGame, hide StartGame -1, show MainMenu, ");
}

}
}
