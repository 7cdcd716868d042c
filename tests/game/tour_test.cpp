/*
 * Plays one long session by taps through the hub and the three battle modes, comparing the
 * analytics events and sounds of each step with what that step expects. Do runs a batch of
 * commands and drains the events logged since the previous batch, so a stray event fails close to
 * where it arose. See waits for a window and notes it as visited. The legs share one save and one
 * game, so each relies on the currency, items and open screen that earlier legs left. At the end,
 * the gathered events and windows are compared with the full lists.
 */
#include <map>
#include <set>
#include <sstream>

#include "battle/ui/ui.h"
#include "battle_flow/level/level.h"
#include "battle_flow/portal/portal.h"
#include "battle_flow/stage_reward/stage_reward.h"
#include "hub/hub_fixture.h"
#include "platform/scene/camera.h"
#include "platform/scene/collider.h"
#include "support/heard_sounds.h"

namespace HubTests {
namespace {

using Common::Sound::ESound;
using Game::UI::EUIGameWindow;
using Game::WorldState::EWorldState;
using enum ESound;

/// Every analytics event of the game, with the names of its parameters in their order.
const std::map<std::string, std::string> AllEvents{
    {"Preload_launch", ""},
    {"Preload_start_game", ""},
    {"Meta_launch", "stage soft hard energy"},
    {"Classic_launch", ""},
    {"HeroVsHero_launch", ""},
    {"Adventure_launch", ""},
    {"Settings_notifications", "stage value"},
    {"Settings_sounds", "stage value"},
    {"Settings_music", "stage value"},
    {"Meta_task_create", "stage task_types"},
    {"Meta_task_complete", "stage task_type"},
    {"Meta_task_award", "stage task_type"},
    {"Game_game_win", "stage mode hero_type hp max_hp stage_step collect_soft collect_hard level_up enemy"},
    {"Game_game_lost", "stage mode hero_type hp max_hp stage_step collect_soft level_up enemy"},
    {"Game_game_leave", "stage mode hero_type hp max_hp stage_step enemy"},
    {"Game_ui_open_hero", "stage hero_type"},
    {"Double_coins", "stage mode reward_soft"},
    {"Game_Resurrection", "stage mode stage_step type"},
    {"Meta_main_menu_navigation", "type stage"},
    {"Meta_start_game", "stage hero_type mode energy skills"},
    {"Meta_energy_buy", "buy_type stage energy_old energy_new"},
    {"Meta_Buy_Ticket", "stage ticket_old ticket_new hard"},
    {"Meta_level_up", "level stage"},
    {"Meta_hero_skill_info", "hero_type stage skill_type"},
    {"Meta_hero_buy", "hero_type hero_cost_type hero_cost_value stage"},
    {"Meta_hero_select", "hero_type stage"},
    {"Meta_craft_craft_item", "item_fragments item_lvl item_rarity item_type cost stage"},
    {"Meta_craft_wreck_item", "item_lvl item_rarity item_type stage"},
    {"Meta_inventory_all_button", "stage hero_type"},
    {"Meta_inventory_equip", "stage hero_type item_type"},
    {"Meta_inventory_dequip", "stage hero_type item_type"},
    {"Meta_shop_lootbox_buy", "id stage cost"},
    {"Meta_shop_lootbox_open", "id stage"},
    {"Meta_shop_soft_buy", "cost value soft hard stage"}};

/// One game, with adverts and developer tools, that goes everywhere by tapping and notes what it sees and hears.
struct Tour : HubFixture {
  // All of this is set before Arrive gives the start command, so the game already launches with
  // this save and these configs.
  Tour() {
    Audio = &Heard;
    Run("debug on\nads Finished");
    // Five of the six rare fragments go onto the bench in CraftAndEquip, and the soft and hard
    // currency pays for everything the legs buy.
    Store().SetString("CurrencyStorage", R"({"Stage": 9, "Soft": 1000000, "Hard": 100000, "RareFragment": 6})");
    auto& config = Options.ConfigOverrides;
    // With one task at a time and CraftItem as the one task configured, a single craft in
    // CraftAndEquip completes it and makes its reward claimable.
    config[EConfigType::TaskRewardConfig] = R"({"ResetTasks": 8, "TasksCount": 1, "TasksRewards": [{"Soft": 300}]})";
    config[EConfigType::TasksDataConfig] =
        R"({"CraftItem": {"TaskType": "CraftItem", "IsAvailable": 1, "CompleteTarget": 1}})";
    config[EConfigType::ShopLootBoxConfig] = R"([{"LootBoxId": 2, "Cost": 80}])";
    config[EConfigType::ShopOffersConfig] = R"([{"OfferId": "first", "LocalizationKey": "Shop/OFFER_STARTER",
      "Rewards": [{"RewardType": "LootBox", "Count": 2}], "ShowTime": "12:00:00", "ShowCondition": {"Stage": 1}}])";
    config[EConfigType::DropItemConfig] =
        R"({"DropChances": {"Soft": 1}, "DropValues": {"Soft": {"MinValue": 5, "MaxValue": 6}}})";
    // The loot box under Adventure is the one that GoOnAnAdventure opens from the Result window.
    config[EConfigType::RewardResultConfig] = R"({"Classic": {"WinRewards": {"GuaranteedSoft": 100}},
      "Adventure": {"AdditionalRewards": [{"Rewards": [{"RewardType": "LootBox", "Count": 2}]}]}})";
    // The respawn price of 999999 is far above the 100000 gems of the save, so HardButton in
    // LoseADuel has to lead to the Shop.
    config[EConfigType::RespawnDataConfig] =
        R"({"AvailableTimer": 2, "RespawnPrice": 999999, "RespawnParamsValue": 60})";
  }

  // The game goes before its sound card.
  void TearDown() override { Quit(); }

  /// Runs the commands, which must report exactly these events, changes of window aside, and play the sound.
  void Do(const std::string& commands, const std::string& events = "", ESound sound = None) {
    SCOPED_TRACE(commands);
    Run(commands);
    // Long enough for the sound to be free to play again.
    Wait(1);
    // The names must match in number and order, and an empty expectation means that nothing but
    // menu navigation may have been logged.
    EXPECT_EQ(TakeEvents(), events);
    // Only the presence of the one expected sound is checked. Other sounds may be heard as well,
    // and None turns the check off.
    const std::set<ESound> heard = Heard.Take(Get<Common::Sound::SoundSettings>());
    EXPECT_TRUE(sound == None || heard.contains(sound)) << EnumName(sound) << " is not played";
  }

  // Names a sound without events; the step still fails if it logs one.
  void Do(const std::string& commands, ESound sound) { Do(commands, "", sound); }

  // Finds a hub window by using the enumerator's name as its path, so the two must stay equal.
  void See(EUIMetaWindow window) {
    Until([&] { return IsShown(EnumName(window)); }, EnumName(window), 5);
    HubWindows.insert(window);
  }

  // Battle windows are asked for by enumerator from the UI manager. They are awaited one after
  // another, so they need not all be up at the same moment.
  void See(std::initializer_list<EUIGameWindow> windows) {
    for (const EUIGameWindow window : windows) {
      Until([&] { return Get<Game::UI::IUIGameManager>().IsWindowShown(window); }, EnumName(window), 30);
      BattleWindows.insert(window);
    }
  }

  // Turns log entries into event names. The name stands between the first space and the next angle
  // bracket of the first line, and each further line gives its first word, so "level : 2" and
  // "stage : 9" are kept as "level stage".
  std::string TakeEvents() {
    std::string events;
    // The exchange empties the log, so an entry is counted in one step only.
    for (const std::string& entry : std::exchange(Logged, {})) {
      if (!entry.starts_with("<b>Event:")) continue;
      std::istringstream lines(entry.substr(entry.find(' ') + 1));
      std::string name, parameters;
      std::getline(lines, name);
      name = name.substr(0, name.find('<'));
      for (std::string line; std::getline(lines, line);) parameters += line.substr(0, line.find(' ')) + " ";
      // A repeated event overwrites its entry, so the final comparison sees the parameters of its
      // last report.
      Events[name] = Trim(parameters);
      // Navigation is left out of the step's result, which spares the steps from listing it, but
      // it is stored above and still counts at the end.
      if (name != "Meta_main_menu_navigation") events += name + " ";
    }
    return std::string(Trim(events));
  }

  /// The command that taps a thing on the road.
  std::string TapOn(const SceneObject& object) {
    // Things on the road have no UI path, so the middle of the collider is carried from local to
    // world to screen to picture coordinates, which the tap command takes.
    const Vector3 middle = object.TransformPoint(object.Get<Collider>()->Center);
    const Vector2 point = ToPicture(Get<Scene>().MainCamera()->WorldToScreenPoint(middle));
    return Format("tap {0} {1}", point.x, point.y);
  }

  void ClearWave() {
    // Without this wait the last condition could already hold before the fight begins, and the
    // wave would count as cleared with nobody killed.
    UntilPhase(EWorldState::Battle);
    for (auto* enemy : Enemies()) Kill(*enemy);
    Until([this] { return Phase() != EWorldState::Battle; }, "the wave is over", 30);
  }

  void Arrive() {
    using enum EUIMetaWindow;
    Do("start\nuntil shown OfferNotify", "Preload_launch Meta_task_create Preload_start_game Meta_launch");
    See(OfferNotify);
    Do("tap OfferNotify/LootBox", UI_Change);
    See(LootBoxInfo);
    Do("tap LootBoxInfo/CloseButton\ntap OfferNotify/CloseButton", UI_Change);
    See(MainMenu);
    See(Navigation);
  }

  void UseTheMenu() {
    using enum EUIMetaWindow;
    Do("tap MainMenu/Settings", UI_Change);
    See(Settings);
    Do("tap Settings/Notification/SwitchButton", "Settings_notifications");
    Do("tap Settings/Music/SwitchButton", "Settings_music");
    // Two taps leave the sound setting as it was; the later steps that expect a sound depend on
    // that.
    Do("tap Settings/Sound/SwitchButton\ntap Settings/Sound/SwitchButton", "Settings_sounds Settings_sounds");
    Do("tap Settings/CloseButton\ntap MainMenu/Energy");
    See(EnergyRecovery);
    Do("tap EnergyRecovery/HardEnergy", "Meta_energy_buy");
    Do("tap EnergyRecovery/CloseButton\ntap MainMenu/Debug");
    See(Debug);
    Do("tap Debug/Items/Epic\ntap Debug/LevelUpButton", "Meta_level_up", Level_Up);
    See(LevelNotify);
    Do("tap LevelNotify/ClaimRewards");
    Do("tap MainMenu/LevelReward", UI_Change);
    See(LevelReward);
    Do("tap LevelReward/ClosePanel");
  }

  void GoShopping() {
    using enum EUIMetaWindow;
    Do("tap Navigation/Shop", UI_Change);
    See(Shop);
    Do("tap Shop/LootBox/0", "Meta_shop_lootbox_open", UI_Change);
    See(ShopLootBoxInfo);
    Do("tap ShopLootBoxInfo/BuyButton", "Meta_shop_lootbox_buy", Open_Rewards);
    See(Reward);
    // The claim comes first to clear the Reward window away before the next purchase, and it must
    // log nothing of its own.
    Do("tap Reward/ClaimButton\ntap Shop/List/Soft/0", "Meta_shop_soft_buy", Open_Rewards);
    Do("tap Reward/ClaimButton\ntap Navigation/Characters");
    See(Characters);
    Do("tap Characters/Loadout/0", "Meta_hero_skill_info", UI_Change);
    See(SkillInfo);
    // A selection is expected right after the purchase although no select button is tapped.
    Do("tap SkillInfo/EmptySpace\ntap Characters/NextButton\ntap Characters/BuyButton",
       "Meta_hero_buy Meta_hero_select");
  }

  void CraftAndEquip() {
    using enum EUIMetaWindow;
    Do("tap Navigation/Craft\ntap Craft/Grid/0");
    See(Craft);
    See(ItemInfo);
    Do("tap ItemInfo/SellButton", "Meta_craft_wreck_item", Wreck_Item);
    // Each tap is a step of its own, so each of the five must play Craft_Add, and the wait inside
    // Do frees the sound for the next.
    for (int i = 0; i < 5; ++i) Do("tap Craft/Stock/RareFragment", Craft_Add);
    // Frees one of the five filled slots for the epic fragment. An empty stock places nothing, so
    // an epic fragment has to be in stock by now.
    Do("tap Craft/Slots/2", Craft_Remove);
    // This craft meets the task's target of 1, and the completion is logged ahead of the craft
    // itself.
    Do("tap Craft/Stock/EpicFragment\ntap Craft/ItemView", "Meta_task_complete Meta_craft_craft_item", Craft_Item);

    Do("tap Navigation/Inventory\ntap Inventory/Grid/0\ntap ItemInfo/EquipButton", "Meta_inventory_equip", Equip_Item);
    See(Inventory);
    // The item is taken off again so that AutoEquipButton has something to put on. It must end up
    // worn, because WinAChapter looks up its slot.
    Do(Format("tap Inventory/Equipment/{0}\ntap ItemInfo/EquipButton", WornSlot()), "Meta_inventory_dequip",
       Dequip_Item);
    Do("tap Inventory/AutoEquipButton", "Meta_inventory_all_button", Equip_Item);

    Do("tap Navigation/MainMenu\ntap MainMenu/Task");
    See(Task);
    Do("tap Task/ClaimButton", "Meta_task_award", Open_Rewards);
    Do("tap Reward/ClaimButton\ntap Task/CloseButton");
  }

  void WinAChapter() {
    using enum EUIGameWindow;
    Do("tap MainMenu/StartGame");
    See(EUIMetaWindow::StartGame);
    Do("tap StartGame/Classic\nuntil scene GameScene", "Meta_start_game Classic_launch");
    // Enough health to outlast the waves, so that the hero cannot die while windows are being
    // opened.
    SetFullHealth(Hero(), 1e6);
    See({WaveNotify, WaveInfo, PlayerBars, PauseButton, HeroInfoButton, DebugButton, FPS, Toggle, Attack, Skills,
         StatusEffects, HealthBar, DamageText, DamageScreen, ItemLabel});
    Do("tap HeroInfoButton/Button", "Game_ui_open_hero", UI_Change);
    Do(Format("tap HeroInfo/Equipment/{0}", WornSlot()), UI_Change);
    See({HeroInfo, HeroInfoBackground, ItemInfo});
    Do("tap ItemInfo/CloseButton\ntap HeroInfo/Loadout/0", UI_Change);
    See({SkillInfo});
    Do("tap SkillInfo/EmptySpace\ntap HeroInfo/CloseButton\ntap DebugButton/Button");
    See({Debug});
    Do("tap Debug/CloseButton");
    while (Get<Game::Level::ILevelController>().LevelWave() < 5) ClearWave();
    // The waves cleared in the loop do not drain the log, so this step also shows that they
    // reported nothing besides the win.
    Do("until shown Result", "Game_game_win", Open_Win_Panel);
    See({Result});
    Do("tap Result/DoubleRewardButton", "Double_coins");
    Do("tap Result/ClaimRewardButton\nuntil scene MetaScene", "Meta_launch");
  }

  void LoseADuel() {
    using enum EUIGameWindow;
    // The save names no tickets, so this tap brings up TicketRecovery and the fight starts only at
    // the second tap, after a purchase.
    Do("tap MainMenu/StartGame\ntap StartGame/HeroVsHero");
    See(EUIMetaWindow::TicketRecovery);
    Do("tap TicketRecovery/BuyButton", "Meta_Buy_Ticket");
    Do("tap TicketRecovery/CloseButton\ntap StartGame/HeroVsHero\nuntil phase Battle",
       "Meta_start_game HeroVsHero_launch");
    Kill(Hero());
    See({Respawn});
    Do("tap Respawn/AdButton", "Game_Resurrection");
    Kill(Hero());
    // After the second death the revival is tried with gems, which do not suffice.
    Do("until shown Respawn\ntap Respawn/HardButton");
    See({Shop});
    // Nothing revives the hero after the shop is closed, so the fight ends as lost.
    Do("tap Shop/CloseButton\nuntil shown Result", "Game_game_lost", Open_Lose_Panel);
    Do("tap Result/ClaimRewardButton\nuntil scene MetaScene", "Meta_launch");
  }

  void GoOnAnAdventure() {
    using enum EUIGameWindow;
    Do("tap MainMenu/StartGame\ntap StartGame/Adventure\nuntil scene AdventureScene",
       "Meta_start_game Adventure_launch");
    SetFullHealth(Hero(), 1e6);
    // Goes from stage to stage until one offers a reward to select.
    while (Phase() != EWorldState::SelectReward) {
      ClearWave();
      See({PortalButtons});
      // The fifth stage heals only by chance, so it is played until it does.
      Get<Game::Level::ILevelController>().SetLevelWave(4);
      const SceneObject& portal =
          Get<Game::Portal::IPortalStorage>().GetPortal(Game::Portal::EPortalType::Blue)->Object();
      Do(TapOn(portal) + "\nuntil phase PlayNotify", Control_Button);
      // The loop condition reads the phase next. Read during PlayNotify, it would miss
      // SelectReward, and ClearWave would then wait for a battle.
      Until([this] { return Phase() != EWorldState::PlayNotify; }, "the hero has walked in");
    }
    See({RewardButtons});
    const auto* heal =
        Get<Game::StageReward::IStageRewardStorage>().GetStageRewardView(Game::StageReward::EStageRewardType::Heal);
    Do(TapOn(heal->StageRewardView().Object()) + "\nuntil phase SelectPortal", Heal_Point);
    // This time the portal is chosen by its button instead of on the road, and the adventure ends
    // as won.
    Do("tap PortalButtons/Purple\nuntil shown Result", "Game_game_win", Open_Win_Panel);
    Do("tap Result/LootBox");
    See({LootBoxInfo});
    Do("tap LootBoxInfo/CloseButton\ntap Result/ClaimRewardButton\nuntil scene MetaScene", "Meta_launch");
    // A Reward window is waiting back in the hub and has to be claimed before AbandonADuel uses
    // the menu.
    Do("tap Reward/ClaimButton");
  }

  void AbandonADuel() {
    using enum EUIGameWindow;
    // No ticket is bought here, so one from the purchase in LoseADuel must be left; otherwise the
    // scene would not change.
    Do("tap MainMenu/StartGame\ntap StartGame/HeroVsHero\nuntil scene HeroFightScene",
       "Meta_start_game HeroVsHero_launch");
    Do("tap PauseButton/Button", UI_Change);
    See({Pause});
    Do("tap Pause/SettingsButton", UI_Change);
    See({Settings});
    Do("tap Settings/BackButton\ntap Pause/ExitButton\nuntil scene MetaScene", "Game_game_leave Meta_launch");
  }

  // The slot of the first worn item, used as the last part of its cell's path. At least one item
  // must be worn.
  Common::Slot::EEquipSlot WornSlot() {
    return Get<Common::Character::ICharactersItemsModelStorage>().CharacterItems().at(0)->EquipSlot;
  }

  HeardSounds Heard;
  std::map<std::string, std::string> Events;
  // These two identifiers belong to no window.
  std::set<EUIMetaWindow> HubWindows{EUIMetaWindow::Daily};
  std::set<EUIGameWindow> BattleWindows{EUIGameWindow::None};
};

// The order matters: the earlier legs supply the items that CraftAndEquip wrecks and wears, and
// the ticket bought in LoseADuel serves AbandonADuel.
TEST_F(Tour, OpensEveryWindowAndReportsEveryEventInItsPlace) {
  Arrive();
  UseTheMenu();
  GoShopping();
  CraftAndEquip();
  WinAChapter();
  LoseADuel();
  GoOnAnAdventure();
  AbandonADuel();

  // Equality works both ways: an unlisted event fails, and so does a listed one that was never
  // reported or whose parameters differ.
  EXPECT_EQ(Events, AllEvents);
  // The loops run over the enumerations themselves, so a newly added window fails here until some
  // leg visits it.
  for (const auto window : EnumValues<EUIMetaWindow>()) EXPECT_TRUE(HubWindows.contains(window)) << EnumName(window);
  for (const auto window : EnumValues<EUIGameWindow>()) EXPECT_TRUE(BattleWindows.contains(window)) << EnumName(window);
}

}
}
