/*
 * Walks through the game's windows in each language and collects texts and buttons that cannot be
 * read or tapped well. `Visit` taps a path and calls `Inspect`, which goes through all placed
 * rectangles and passes those with text on to the text check. Faults and the names of the canvases
 * seen gather in two sets. The destructor turns the faults into test failures, so a test goes on
 * after the first one and shows them all in one run.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle_flow/level/level.h"
#include "battle_flow/result/result.h"
#include "content/kit/theme.h"
#include "hub/ui/ui_enums.h"
#include "platform/core/texts.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_layers.h"
#include "platform/ui/text.h"
#include "progression/reward/reward.h"
#include "support/test_battle.h"

namespace LegibilityTests {
namespace {

using Common::Config::EConfigType;
using Game::WorldState::EWorldState;

// The root adds nothing to the path, so a button reads like "/Settings/CloseButton".
std::string PathOf(const SceneObject& object) {
  return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : "";
}

/// A late game with large numbers, in one language and on the shortest screen, where room is scarcest.
struct Legibility : testing::TestWithParam<const char*>, TestBattle {
  using TestBattle::Run;

  Legibility() {
    Run("debug on\nads Finished");
    SetStored("CurrencyStorage", R"({"Soft": 1234567, "Hard": 98765, "Energy": 128, "Ticket": 125,
                                             "Stage": 120, "Level": 1, "RareFragment": 1250})");
    Configure(EConfigType::ShopOffersConfig, R"([{"OfferId": "first", "LocalizationKey": "Shop/OFFER_STARTER",
      "Rewards": [{"RewardType": "LootBox", "Count": 4}], "Discount": 60, "ShowTime": "23:00:00",
      "ShowCondition": {"Stage": 1}}])");
    // The price is set above the 98765 Hard in the save; the battle test relies on a respawn that
    // cannot be paid for.
    Configure(EConfigType::RespawnDataConfig,
              R"({"AvailableTimer": 9, "RespawnPrice": 99999, "RespawnParamsValue": 60})");
    Start("MetaScene");
    // The parameter doubles as the name of the language button in the settings.
    TapAll({"OfferNotify/CloseButton", "MainMenu/Settings", std::string("Settings/") + GetParam(),
            "Settings/CloseButton"});
  }

  ~Legibility() override {
    // As a set, it reports a fault once, however many inspections met it.
    for (const std::string& fault : Faults) ADD_FAILURE() << fault;
  }

  void TapAll(std::initializer_list<std::string> paths) {
    for (const std::string& path : paths) Tap(path);
  }

  /// Taps each in turn, and inspects what that brings up.
  void Visit(std::initializer_list<std::string> paths) {
    for (const std::string& path : paths) {
      Tap(path);
      Inspect();
    }
  }

  void Inspect() {
    // Until whatever pops in has its size.
    Wait(0.9f);
    for (const CanvasLayer& layer : CanvasLayers(Game().Scene())) {
      for (const PlacedRect& rect : layer.Rects) Inspect(rect);
    }
  }

  void Inspect(const PlacedRect& rect) {
    // Allows a thousandth for rounding, so that a size exactly on the limit passes.
    constexpr float Rounding = 1.001f;
    const SceneObject& object = rect.Transform->Object();
    // Noted for the hub test, which compares these names with the list of windows.
    if (object.Get<Canvas>()) Windows.insert(object.Name());
    // Converts local sizes to what shows on the screen: a side of 40 in a window drawn at half
    // size counts as 40 * 0.5 * 1.001 = 20.02.
    const float scale = Rounding * glm::length(rect.ToScreen.X) / Game().Scene().Screen().PixelsPerUnit();
    const float side = scale * std::min(rect.Local.Width, rect.Local.Height);
    // Only what has a target is held to the tap size, and its shorter side decides.
    if (rect.Transform->Attached.Target && side < Content::Kit::TapSize) {
      Faults.insert(Format("{0} is only {1} across", PathOf(object), side));
    }
    // The numbers over a fighter grow from nothing.
    const Text* text = object.Get<Text>();
    if (text && !text->Value().empty() && object.Parent()->Name() != "Texts") Inspect(*text, scale);
  }

  // The default scale takes the font size as it is, for texts checked without a placed rectangle.
  void Inspect(const Text& text, float scale = 1) {
    const std::string words = text.PlainText();
    const auto report = [&](const std::string& fault) {
      Faults.insert(Format("\"{0}\" in {1} {2}", words, PathOf(text.Object()), fault));
    };
    const float size = scale * text.Lines().FontSize;
    if (!text.Lines().Fits) report("does not fit");
    if (size < Content::Kit::SmallSize) report(Format("has shrunk to {0}", size));
    // These characters mark untranslated keys, unfilled placeholders and raw tags, so no proper
    // text of the game may contain them.
    if (words.find_first_of("#{[<") != words.npos) report("shows a key, a placeholder or a tag");
  }

  /// Closes a card that has no button for it.
  void TapBeside() { Tap(Vector2(4, 100)); }

  std::set<std::string> Faults;
  std::set<std::string> Windows;
};

TEST_P(Legibility, HoldsInEveryWindowOfTheHub) {
  Visit({"MainMenu/StartGame", "StartGame/EnergyButton", "EnergyRecovery/CloseButton", "StartGame/TicketButton",
         "TicketRecovery/CloseButton", "StartGame/CloseButton", "MainMenu/Settings", "Settings/CloseButton",
         "MainMenu/Task", "Task/CloseButton", "MainMenu/LevelReward", "LevelReward/ClosePanel", "Navigation/Inventory",
         "Navigation/MainMenu", "MainMenu/Debug"});
  // Fills the inventory, so that equipping and crafting below have items to show.
  for (int item = 0; item < 20; ++item) Tap("Debug/Items/Legendary");
  Visit({"Debug/LevelUpButton", "LevelNotify/ClaimRewards", "Navigation/Inventory", "Inventory/AutoEquipButton",
         "Inventory/Grid/0", "ItemInfo/CloseButton", "Inventory/Tabs/Skills", "Navigation/Craft", "Craft/Grid/0",
         "ItemInfo/CloseButton"});
  for (int fragment = 0; fragment < 5; ++fragment) Visit({"Craft/Stock/RareFragment"});
  Visit({"Craft/ItemView", "Navigation/Characters", "Characters/Loadout/0"});
  TapBeside();
  Visit({"Navigation/Shop", "Shop/Offer/LootBox", "LootBoxInfo/CloseButton", "Shop/List/Hard/2", "Reward/ClaimButton",
         "Shop/List/LootBox/3", "ShopLootBoxInfo/BuyButton"});
  Clock.Move(std::chrono::hours(100));
  // The constructor closed the offer without inspecting it, so the hub is started again, much
  // later, to bring it back.
  Start("MetaScene");
  UntilShown("OfferNotify");
  Inspect();

  // A window added to the enum fails here until the visits above lead to it.
  for (const auto window : EnumValues<Meta::UI::EUIMetaWindow>()) {
    // That identifier has no window.
    if (window == Meta::UI::EUIMetaWindow::Daily) continue;
    EXPECT_TRUE(Windows.contains(EnumName(window))) << EnumName(window);
  }
}

TEST_P(Legibility, HoldsForEverySkillOfEveryHero) {
  // Four slots with one worn skill and two alternatives make 12 cards per hero, 72 in all.
  constexpr int Heroes = 6, Slots = 4, Alternatives = 2;
  TapAll({"Navigation/Inventory", "Inventory/Tabs/Skills"});
  Inspect();
  // The inventory's own row is borrowed to measure every skill's words in it. The references stay
  // in use after the switch to the characters.
  Text& rowName = *Find("Inventory/SkillsPanel/Name").Get<Text>();
  Text& rowDescription = *Find("Inventory/SkillsPanel/Description").Get<Text>();
  const auto inspectCard = [&](const std::string& cell) {
    // The name comes from the cell before the tap, the description from the card that the tap
    // opens.
    rowName.SetText(TextOf(cell + "/Name"));
    Visit({cell});
    rowDescription.SetText(TextOf("SkillInfo/Description"));
    Inspect(rowName);
    Inspect(rowDescription);
    TapBeside();
  };

  Tap("Navigation/Characters");
  for (int hero = 0; hero < Heroes; ++hero) {
    for (int slot = 0; slot < Slots; ++slot) {
      inspectCard(Format("Characters/Loadout/{0}", slot));
      for (int option = 0; option < Alternatives; ++option) {
        const std::string selector = Format("Characters/Selectors/{0}", slot);
        // Taps the button only if the panel is not open already, as it may be for the second
        // option.
        if (!IsShown(selector + "/Panel")) Tap(selector + "/Button");
        inspectCard(Format("{0}/Options/{1}", selector, option));
      }
    }
    Tap("Characters/NextButton");
  }
}

TEST_P(Legibility, HoldsInEveryWindowOfABattle) {
  TapAll({"MainMenu/Debug", "Debug/Items/Legendary", "Debug/CloseButton", "Navigation/Inventory",
          "Inventory/AutoEquipButton"});
  Start("GameScene");
  UntilPhase(EWorldState::PlayNotify);
  // Keeps the hero alive for the long visit and puts a six-digit number on the screen.
  SetFullHealth(Hero(), 123456);
  Inspect();
  UntilPhase(EWorldState::Battle);
  for (auto* enemy : Enemies()) Calm(*enemy);
  // Waits for an effect so that its icon is inspected as well.
  Until([this] { return !Find("StatusEffects/Icons").Children().empty(); }, "the hero is under an effect", 60);
  Inspect();
  Calm(Hero());
  Visit({"PauseButton/Button", "Pause/SettingsButton", "Settings/BackButton", "Pause/ContinueButton",
         "DebugButton/Button", "Debug/SwitchCharacterButton", "Debug/CloseButton", "HeroInfoButton/Button",
         "HeroInfo/Loadout/0"});
  TapBeside();
  for (SceneObject* column : Find("HeroInfo/Equipment").Children()) {
    // Slots that cannot be tapped are passed over, but one must open the item card, which is
    // closed below.
    for (SceneObject* slot : column->Children()) TryTap(*slot);
  }
  Inspect();
  Visit({"ItemInfo/CloseButton", "HeroInfo/CloseButton"});

  // The first death is paid with an ad. The second asks for 99999 Hard, more than the player has,
  // so it leads to the shop that is closed after the loop.
  for (const char* payment : {"Respawn/AdButton", "Respawn/HardButton"}) {
    Wait(2);
    Kill(Hero());
    UntilShown("Respawn");
    Inspect();
    Visit({payment});
  }
  Visit({"Shop/CloseButton"});
  UntilShown("Result");
  Wait(2);
  Inspect();
}

TEST_P(Legibility, HoldsThroughAnAdventure) {
  Start("AdventureScene");
  UntilScene("AdventureScene");
  Calm(Hero());
  SetFullHealth(Hero(), 123456);
  auto& level = Get<Game::Level::ILevelController>();
  // Clears each battle and goes through the blue portal until a reward is offered. The wait at the
  // end lets the game move on between checks.
  while (Phase() != EWorldState::SelectReward) {
    if (Phase() == EWorldState::Battle) {
      for (auto* enemy : Enemies()) Kill(*enemy);
    } else if (CanTap("PortalButtons/Blue")) {
      Inspect();
      // The fifth stage heals only by chance, so it is played until it does.
      level.SetLevelWave(4);
      Tap("PortalButtons/Blue");
    }
    Wait(0.5f);
  }
  Inspect();
  Tap("RewardButtons/HealButton");
  UntilPhase(EWorldState::SelectPortal);
  Inspect();
  // Puts a loot box among the awards, so that the result has one to tap.
  Get<Game::Result::IAwardsCollectorController>().AddReward({Common::Reward::ERewardType::LootBox, 4});
  Tap("PortalButtons/Purple");
  UntilShown("Result");
  Wait(2);
  Visit({"Result/LootBox"});
}

// The parameter also names the test, so it must consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, Legibility, testing::Values("English", "Russian"),
                         [](const auto& language) { return language.param; });

}
}
