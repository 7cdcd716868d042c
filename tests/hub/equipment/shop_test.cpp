/*
 * Buys loot boxes, packs and timed offers in the shop and checks the price paid, the goods
 * received and the windows that follow. ShopScreen fixes the price tables, and OpenShop then
 * starts the hub with a given number of gems. TimedOffer adds two offers and opens the hub itself,
 * so its tests begin with an announcement on view. The scroll tests watch where the list comes to
 * rest, because a player short of gems is taken down to the gem packs.
 */
#include "hub/equipment/shop/shop.h"

#include "frame/localization/localization.h"
#include "hub/equipment/equipment_fixture.h"
#include "platform/ui/scroll_rect.h"
#include "progression/shop/shop.h"

namespace EquipmentTests {
namespace {

using Meta::Shop::EShopElement;

struct ShopScreen : EquipmentFixture {
  ShopScreen() {
    Configure(EConfigType::ShopHardConfig, R"([{"LocalizationKey": "GEMS_HANDFUL", "Amount": 100}])");
    Configure(EConfigType::ShopSoftConfig, R"([{"LocalizationKey": "GOLD_SACK", "Amount": 25000, "Cost": 50}])");
    // The box for 80 is listed first, yet the tests find the one for 30 at Shop/LootBox/0: the
    // order on the screen is not the order of this table.
    Configure(EConfigType::ShopLootBoxConfig, R"([{"LootBoxId": 2, "Cost": 80}, {"LootBoxId": 1, "Cost": 30}])");
    Configure(EConfigType::LootBoxRewardConfig, R"({"1": {"Soft": 150, "ItemRare": 2}, "2": {"Ticket": 4}})");
  }

  void OpenShop(int gems) {
    OpenHub();
    SetAmount(ECurrencyType::Hard, gems);
    GoTo("Shop");
  }

  ScrollRect& List() { return *Find("Shop/List").Get<ScrollRect>(); }
  // 1 is the top of the list and 0 the bottom.
  float ListPosition() { return List().VerticalNormalizedPosition(); }
};

TEST_F(ShopScreen, SellsALootBoxForItsExactCost) {
  // 30 gems are exactly the price of the cheaper box, the edge at which it can still be bought.
  OpenShop(30);
  EXPECT_FALSE(IsRed("Shop/LootBox/0"));
  // The other box is looked at first, so that a Ticket cell left over from it would be found in
  // the next card.
  Tap("Shop/LootBox/1");
  Tap("ShopLootBoxInfo/CloseButton");
  Tap("Shop/LootBox/0");
  EXPECT_TRUE(FindAll("ShopLootBoxInfo/Ticket").empty());
  Tap("ShopLootBoxInfo/Soft");
  EXPECT_EQ(TextOf("ShopLootBoxInfo/PopupView"), "Gold");

  Tap("ShopLootBoxInfo/BuyButton");
  EXPECT_TRUE(IsShown("Reward/ClaimButton"));
  EXPECT_EQ(Amount(ECurrencyType::Hard), 0);
  EXPECT_EQ(Amount(ECurrencyType::Soft), 150);
  EXPECT_EQ(Spare().size(), 2u);
  EXPECT_TRUE(IsRed("Shop/LootBox/0"));
  EXPECT_EQ(CountLogged("Meta_shop_lootbox_open"), 2);
  EXPECT_EQ(CountLogged("Meta_shop_lootbox_buy"), 1);
}

TEST_F(ShopScreen, SendsAPlayerWhoCannotPayDownToTheGems) {
  // One gem short of the price of 30.
  OpenShop(29);
  Tap("Shop/LootBox/0");
  EXPECT_TRUE(IsRed("ShopLootBoxInfo/BuyButton"));
  Tap("ShopLootBoxInfo/BuyButton");
  Wait(1);
  EXPECT_EQ(ListPosition(), 0);

  GoTo("Craft");
  GoTo("Shop");
  EXPECT_EQ(ListPosition(), 1);
  Tap("Shop/List/Soft/0");
  Wait(1);
  EXPECT_EQ(ListPosition(), 0);
  EXPECT_EQ(Amount(ECurrencyType::Hard), 29);
  EXPECT_EQ(Amount(ECurrencyType::Soft), 0);
}

TEST_F(ShopScreen, PacksAreGivenOnceAlsoAfterAChangeOfLanguage) {
  OpenShop(0);
  Get<Common::Localization::ILocalization>().SetLanguage("Russian");
  EXPECT_EQ(TextOf("Shop/List/Soft/0"), "Мешок золота 25 000 50");
  EXPECT_TRUE(IsRed("Shop/List/Soft/0"));
  Tap("Shop/List/Hard/0");
  Tap("Reward/ClaimButton");
  EXPECT_FALSE(IsRed("Shop/List/Soft/0"));

  Tap("Shop/List/Soft/0");
  // The gem pack brought 100 and the gold cost 50. Had the change of language made either pack pay
  // out twice, one of these amounts would be higher.
  EXPECT_EQ(Amount(ECurrencyType::Hard), 50);
  EXPECT_EQ(Amount(ECurrencyType::Soft), 25000);
  EXPECT_EQ(CountLogged("Meta_shop_soft_buy"), 1);
}

TEST_F(ShopScreen, EveryGlideEndsAndOnlyOneToAnEndYieldsToATap) {
  OpenShop(0);
  auto& scroll = Get<Meta::Shop::IShopScrollController>();
  const Vector2 besideTheList{2, 400};
  for (const auto& [section, position] : {std::pair(EShopElement::Soft, 0.4f),
                                          {EShopElement::Hard, 0.f},
                                          {EShopElement::LootBox, 0.9f},
                                          {EShopElement::Offer, 1.f}}) {
    // The tap comes while the glide is under way and must not stop it: a ScrollTo reaches its
    // section all the same.
    scroll.ScrollTo(section);
    Tap(besideTheList);
    Wait(1);
    EXPECT_NEAR(ListPosition(), position, 0.001f) << EnumName(section);
  }
  List().SetVerticalNormalizedPosition(0.5f);
  Wait(1);
  EXPECT_NEAR(ListPosition(), 0.5f, 0.001f) << "a glide that is still running pulls the list back";

  scroll.ScrollTo(EShopElement::Hard);
  scroll.ScrollUp();
  Wait(1);
  EXPECT_EQ(ListPosition(), 1) << "the later of two opposite glides wins";

  // Unlike ScrollTo, this glide yields to a tap. Stopped after 0.2 seconds it rests about halfway;
  // left alone it would run on to 0.
  scroll.ScrollDown();
  Wait(0.2f);
  Tap(besideTheList);
  Wait(1);
  EXPECT_NEAR(ListPosition(), 0.55f, 0.1f);
}

struct TimedOffer : ShopScreen {
  TimedOffer() {
    Configure(EConfigType::ShopOffersConfig, R"([
      {"OfferId": "first", "Discount": 12.5, "LocalizationKey": "Shop/OFFER_STARTER", "ShowTime": "01:00:00",
       "Rewards": [{"RewardType": "Soft", "Count": 500}, {"RewardType": "LootBox", "Count": 2}],
       "ShowCondition": {"ShowPriority": 2, "RechargeTime": "9.00:00:00"}},
      {"OfferId": "second", "Discount": 30, "LocalizationKey": "Shop/OFFER_CHAMPION", "ShowTime": "01:00:00",
       "Rewards": [{"RewardType": "Hard", "Count": 7}],
       "ShowCondition": {"Stage": 2, "ShowPriority": 1, "RechargeTime": "9.00:00:00"}}])");
    // The hub starts after the offers are configured. The first has no stage condition and is
    // announced at once, while the second waits for Stage 2.
    OpenHub();
  }

  // The offers last one hour, 3600 seconds, so the clock goes one second past that. The short wait
  // lets the running hub notice.
  void LetTheOfferRunOut() { Driver::Run("clock +3601\nwait 0.1"); }
};

TEST_F(TimedOffer, BoughtFromItsAnnouncementItShowsItsRewardsBeforeTheNextPopUp) {
  EXPECT_EQ(TextOf("OfferNotify/Discount"), "-12.5%");
  Wait(0.5f);
  // The reward is 500 gold and one chest. For a loot box the Count of 2 names the box, not a
  // number of boxes, as the four tickets of box 2 show in the next test.
  EXPECT_EQ(TextOf("OfferNotify/Offers"), "500 1");
  Tap("OfferNotify/LootBox");
  Tap("LootBoxInfo/CloseButton");
  // The level-up now waits behind the announcement and must not come up before the offer's rewards
  // are claimed.
  SetAmount(ECurrencyType::Level, 2);

  Tap("OfferNotify/BuyButton");
  EXPECT_FALSE(IsShown("OfferNotify"));
  EXPECT_FALSE(IsShown("LevelNotify"));
  EXPECT_EQ(Amount(ECurrencyType::Soft), 500);
  EXPECT_EQ(Amount(ECurrencyType::Ticket), 0) << "the box waits for its turn";
  Tap("Reward/ClaimButton");
  EXPECT_TRUE(IsShown("LevelNotify"));
}

TEST_F(TimedOffer, BoughtInTheShopItIsGoneForGood) {
  Tap("OfferNotify/CloseButton");
  GoTo("Shop");
  Tap("Shop/Offer/BuyButton");
  // The first claim closes the offer's own rewards, the second those of the box inside it.
  Tap("Reward/ClaimButton");
  Tap("Reward/ClaimButton");
  EXPECT_EQ(Amount(ECurrencyType::Ticket), 4);
  EXPECT_FALSE(IsShown("Shop/Offer"));

  OpenShop(0);
  EXPECT_FALSE(IsShown("Shop/Offer"));
  EXPECT_EQ(Amount(ECurrencyType::Soft), 500);
}

TEST_F(TimedOffer, OneThatRunsOutCannotBeBoughtAndItsSuccessorIsAnnounced) {
  // Stage 2 makes the second offer available. The first runs out while its announcement is open,
  // so its button gives nothing, and closing it brings up the second.
  SetAmount(ECurrencyType::Stage, 2);
  LetTheOfferRunOut();
  Tap("OfferNotify/BuyButton");
  EXPECT_EQ(Amount(ECurrencyType::Soft) + Amount(ECurrencyType::Hard), 0);

  Tap("OfferNotify/CloseButton");
  EXPECT_EQ(TextOf("OfferNotify/Discount"), "-30%");
  Tap("OfferNotify/BuyButton");
  EXPECT_EQ(Amount(ECurrencyType::Hard), 7);
}

TEST_F(TimedOffer, AnAnnouncementWithNothingLeftToAnnounceDoesNotHoldTheQueue) {
  // Asks for one more announcement. By its turn the first offer has run out and the stage is too
  // low for the second, so it must be skipped in favour of the level-up.
  Get<Common::Shop::IShopOfferNewHandler>().NotifyNewOffer();
  SetAmount(ECurrencyType::Level, 2);
  LetTheOfferRunOut();
  Tap("OfferNotify/CloseButton");
  EXPECT_FALSE(IsShown("OfferNotify"));
  EXPECT_TRUE(IsShown("LevelNotify"));
}

}
}
