/*
 * Checks which shop offer is on sale as time passes, and how prices are written. An offer runs for
 * its show time, then rests for its recharge time while the next one by priority takes over. The
 * choice is made when a scene starts, so the tests move the clock and run the initializer again.
 * The storage tests plant a save before Start and compare what is written back.
 */
#include "progression/player_model_fixture.h"
#include "progression/shop/price_controller.h"
#include "progression/shop/shop_initialize_controller.h"

namespace {

using namespace Common::Shop;
using namespace std::chrono_literals;

struct Offers : PlayerModelFixture {
  Offers() {
    // "late" outranks the others but waits for stage 9. "a" and "b" have equal priority, so their
    // order in the list decides, and they differ in how long they rest.
    Configure(EConfigType::ShopOffersConfig, R"([
        {"OfferId": "late", "ShowTime": "01:00:00", "ShowCondition": {"Stage": 9, "ShowPriority": 9}},
        {"OfferId": "a", "ShowTime": "01:00:00", "ShowCondition": {"ShowPriority": 5, "RechargeTime": "1.00:00:00"}},
        {"OfferId": "b", "ShowTime": "01:00:00", "ShowCondition": {"ShowPriority": 5, "RechargeTime": "2.00:00:00"}}
        ])");
  }

  /// The offer on sale when a scene starts that much later.
  std::string OfferAfter(TimeSpan span) {
    Clock.Move(span);
    // Running the initializer stands in for a scene's start without restarting the game.
    Get<ShopInitializeController>().Initialize();
    return Get<IShopOffersStorage>().CurrentOffer();
  }

  bool IsAnnouncementDue() { return Get<IShopOfferNewHandler>().IsNew(); }
};

TEST_F(Offers, TakeTurnsRestAndReturnEvenAfterAllHaveRested) {
  Start();
  EXPECT_EQ(OfferAfter(59min), "a");
  EXPECT_TRUE(IsAnnouncementDue()) << "a later scene's start must not swallow it";
  EXPECT_EQ(OfferAfter(1min), "b");
  EXPECT_EQ(OfferAfter(1h), "");
  EXPECT_FALSE(IsAnnouncementDue());
  // This is 24 hours after the start, but "a" ended at hour 1 and rests a full day from then, so
  // it returns at hour 25.
  EXPECT_EQ(OfferAfter(22h), "");
  EXPECT_EQ(OfferAfter(1h), "a");
  EXPECT_TRUE(IsAnnouncementDue());

  SetAmount(ECurrencyType::Stage, 9);
  EXPECT_EQ(Get<IShopOfferSelectController>().SelectOffer()->OfferId, "late");
}

TEST_F(Offers, ABoughtOfferRestsAndTheNextComesWithTheNextStart) {
  SetStored("ShopOffersStorage", R"({"OfferData": {"Id": "a", "OfferEnd": "2030-01-15T12:30:00"}})");
  Start();
  // The offer was restored from the save and not newly chosen, so there is nothing to announce.
  EXPECT_FALSE(IsAnnouncementDue());

  Clock.Set(*ParseDateTime("2030-01-15T12:10:00"));
  Get<IShopOfferSelectController>().BuyOffer();
  // The rest counts from the purchase at 12:10 and not from the planned end at 12:30.
  EXPECT_EQ(Stored("ShopOffersStorage"), R"({"OfferData":null,"UsedOffers":{"a":"2030-01-16T12:10:00+00:00"}})");

  Start();
  EXPECT_EQ(Get<IShopOffersStorage>().CurrentOffer(), "b");
}

TEST_F(Offers, EndAndReturnAtTheSameMomentsInAnotherTimeZone) {
  // In the clock's zone "a" ends half a second after 12:30 and "b" rests until 12:45. That leaves
  // a gap at 12:31, and "b" is back at 12:46.
  SetStored("ShopOffersStorage", R"({"OfferData": {"Id": "a", "OfferEnd": "2030-01-15T09:00:00.5-03:30"},
                                 "UsedOffers": {"b": "2030-01-15T15:45:00+03:00"}})");
  Start();
  EXPECT_EQ(DateTimeText(Get<IShopOffersStorage>().EndOfferTime()), "2030-01-15T12:30:00.500");
  EXPECT_EQ(OfferAfter(29min), "a");
  EXPECT_EQ(OfferAfter(2min), "");
  // The saved text keeps its own offset and is not rewritten.
  EXPECT_NE(Stored("ShopOffersStorage").find(R"("b":"2030-01-15T15:45:00+03:00")"), std::string::npos);
  EXPECT_EQ(OfferAfter(15min), "b");
}

TEST_F(Offers, OneThatIsNoLongerConfiguredIsReplaced) {
  // The end lies a year ahead, so only the missing configuration can cause the replacement.
  SetStored("ShopOffersStorage", R"({"OfferData": {"Id": "gone", "OfferEnd": "2031-01-01T00:00:00"}})");
  Start();
  EXPECT_EQ(Get<IShopOffersStorage>().CurrentOffer(), "a");
}

TEST(PriceTexts, NameTheCurrencyAndRoundTheOldPrice) {
  const PriceController prices;
  EXPECT_EQ(prices.GetPrice(4.99, "EUR"), "4.99 EUR");
  // Half off means the old price was 4.99 / 0.5 = 9.98, which is cut to 9.9 and not rounded up to
  // 10.
  EXPECT_EQ(prices.GetOldPrice(4.99, 50, "USD"), "9.9 $");
  EXPECT_EQ(prices.GetOldPrice(299, 50, "RUB"), "598 РУБ");
}

}
