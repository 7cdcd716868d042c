/*
 * Checks the frame around the hub's screens: the navigation tabs with their badges, the panels
 * that cover them, the settings, the language and the developer panel. Several tests walk through
 * whole sets of windows or visible texts, so a new window or text can fail here without being
 * named. Restarts through OpenHub show which state is kept.
 */
#include "content/kit/theme.h"
#include "hub/hub_fixture.h"
#include "progression/inventory/inventory.h"

namespace HubTests {
namespace {

using HubMenu = HubFixture;

TEST_F(HubMenu, TheTabsShowOneScreenAtATimeAndEveryPanelBlocksThem) {
  using enum EUIMetaWindow;
  OpenHub();
  const std::vector screens{Shop, Inventory, Characters, Craft, MainMenu};
  for (const EUIMetaWindow chosen : screens) {
    // The second tap hits a tab that is already chosen and must not report the window again, hence
    // the count of 1.
    DoubleTap(Format("Navigation/{0}", chosen));
    EXPECT_EQ(CountLogged(Format("type : {0}\n", chosen)), 1);
    for (const EUIMetaWindow screen : screens) {
      EXPECT_EQ(IsShown(EnumName(screen)), screen == chosen);
      EXPECT_EQ(IsShown(Format("Navigation/{0}/Chosen", screen)), screen == chosen);
    }
  }

  auto& windows = Get<Meta::UI::IUIMetaManager>();
  for (const EUIMetaWindow panel : EnumValues<EUIMetaWindow>()) {
    if (Contains(screens, panel) || panel == Navigation || panel == Daily) continue;
    windows.ShowPanel(panel);
    EXPECT_FALSE(TryTap("Navigation/Shop")) << EnumName(panel);
    windows.HidePanel(panel);
  }
  // The loop above has shown these cards directly, which is not reported as opening a window.
  // Settings, shown in the same way, is.
  for (const EUIMetaWindow card : {ItemInfo, SkillInfo, LootBoxInfo, ShopLootBoxInfo}) {
    EXPECT_EQ(CountLogged(Format("type : {0}\n", card)), 0);
  }
  EXPECT_EQ(CountLogged("type : Settings\n"), 1);
}

TEST_F(HubMenu, ABadgeStaysLitUntilItsScreenIsOpened) {
  const struct {
    ERewardType News;
    std::string Tab;
  } cases[] = {{ERewardType::ItemRare, "Navigation/Inventory"}, {ERewardType::Skill, "Navigation/Characters"}};
  for (const auto& [news, tab] : cases) {
    SCOPED_TRACE(tab);
    OpenHub();
    Give({{news, 1}});
    EXPECT_TRUE(IsShown(tab + "/Badge"));
    OpenHub();
    EXPECT_TRUE(IsShown(tab + "/Badge"));
    // News that arrives while its screen is open counts as seen, so the badge stays dark, after a
    // restart too.
    Tap(tab);
    Give({{news, 1}});
    EXPECT_FALSE(IsShown(tab + "/Badge"));
    OpenHub();
    EXPECT_FALSE(IsShown(tab + "/Badge"));
  }
}

TEST_F(HubMenu, TheSettingsAreKeptAndEveryTextFollowsTheLanguageAndFits) {
  Options.DeveloperTools = true;
  Clock.Set(*ParseDateTime("2030-01-15T03:50:50"));
  // Seven digits of gold make the amounts long for the check that texts fit.
  OpenHub({{ECurrencyType::Energy, 2}, {ECurrencyType::Soft, 9999999}});
  TapAll({"MainMenu/Settings", "Settings/Music/SwitchButton", "Settings/Russian", "Settings/CloseButton"});
  EXPECT_NE(Stored("SettingsDataStorage").find(R"("Music":false)"), std::string::npos);

  // The task button's line is at its longest when it counts down.
  Tap("MainMenu/Task");
  Wait(1);
  // Some tasks may not be complete yet, so a button that refuses the tap is no failure.
  for (SceneObject* complete : FindAll("Task/CompleteButton")) TryTap(*complete);
  Tap("Task/ClaimButton");

  using enum EUIMetaWindow;
  auto& windows = Get<Meta::UI::IUIMetaManager>();
  // The panels are left open on top of each other, so that one pass below reads the texts of them
  // all.
  for (const auto panel : {StartGame, EnergyRecovery, TicketRecovery, Task, LevelReward, LevelNotify, Reward, Debug}) {
    windows.ShowPanel(panel);
  }
  // Listing what is shown lays it out.
  Run("tree");
  for (const Text* text : Game().Scene().FindActive<Text>()) {
    const std::string shown = text->PlainText();
    // Russian words contain no Latin vowels, so an English word left in place gives itself away:
    // "Level" would be caught by its e.
    EXPECT_EQ(shown.find_first_of("#aeiouAEIOU"), shown.npos) << shown;
    EXPECT_TRUE(text->Lines().Fits) << shown;
    EXPECT_GE(text->Lines().FontSize, Content::Kit::SmallSize) << shown;
  }

  OpenHub();
  EXPECT_EQ(TextOf("MainMenu/Chapter"), "ГЛАВА 1");
}

TEST_F(HubMenu, OnlyADevelopersBuildHasThePanelThatChangesProgress) {
  OpenHub();
  EXPECT_FALSE(IsShown("MainMenu/Debug"));

  Options.DeveloperTools = true;
  OpenHub({{ECurrencyType::Exp, 20}, {ECurrencyType::RareFragment, 4}});
  // The field accepts 12 as the stage and refuses x, so the placeholder keeps 12.
  Run("tap MainMenu/Debug\ntap Debug/InputField\ntype 12\nkey Return\ntap Debug/InputField\ntype x\nkey Return");
  EXPECT_EQ(TextOf("Debug/Placeholder"), "12");
  // The order matters: the Rare item and the 4 fragments are there to be cleared, and what is
  // added afterwards must remain, one Common item and one EpicFragment. The level-up adds its 15
  // gems to the 1000 of the button, which makes 1015.
  TapAll({"Debug/AddHard", "Debug/Items/Rare", "Debug/ClearInventoryButton", "Debug/Items/Common",
          "Debug/ClearFragmentsButton", "Debug/EpicFragment", "Debug/LevelUpButton", "LevelNotify/ClaimRewards"});
  using enum ECurrencyType;
  for (const auto& [currency, amount] :
       CurrencyTable{{Stage, 12}, {Hard, 1015}, {RareFragment, 0}, {EpicFragment, 1}, {Level, 2}, {Exp, 0}}) {
    EXPECT_EQ(Amount(currency), amount) << EnumName(currency);
  }
  EXPECT_EQ(Get<Common::Inventory::IInventoryStorage>().InventoryItems().size(), 1u);

  TapAll({"MainMenu/Debug", "Debug/RewardButton"});
  EXPECT_TRUE(IsShown("Reward"));
  EXPECT_FALSE(IsShown("Debug"));
}

}
}
