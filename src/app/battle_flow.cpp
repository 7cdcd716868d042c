/*
 * Fills in the parts of a battle scene that surround the fighters: the level counter, the arena,
 * the loot, the result and the windows over them. There are two entry points because they run at
 * different times: InstallLevel runs while the battle is being opened, InstallBattleFlow after the
 * fighters are installed. Both switch on the game type, and they share no state beyond the
 * container. Installation order is also the order in which services hear events and initialize, so
 * moving a line can change behaviour.
 */
#include "app/battle_flow.h"

#include "battle_flow/analytics/game_analytics_installer.h"
#include "battle_flow/debug/debug_installer.h"
#include "battle_flow/hero_info/hero_info_installer.h"
#include "battle_flow/item_drop/item_drop_installer.h"
#include "battle_flow/level/level_installers.h"
#include "battle_flow/loot_box_info/game_loot_box_info_installer.h"
#include "battle_flow/pause/pause_installers.h"
#include "battle_flow/platforms/platform_installers.h"
#include "battle_flow/player/adventure_walk_installer.h"
#include "battle_flow/portal/portals_installer.h"
#include "battle_flow/respawn/respawn_installer.h"
#include "battle_flow/result/result_installers.h"
#include "battle_flow/result_chest/result_chest_installers.h"
#include "battle_flow/settings/game_settings_installer.h"
#include "battle_flow/shop/game_shop_installer.h"
#include "battle_flow/stage_reward/stage_reward_installer.h"
#include "battle_flow/task/task_installers.h"
#include "content/arenas/arenas.h"
#include "content/battle_windows/adventure_buttons.h"
#include "content/battle_windows/console_windows.h"
#include "content/battle_windows/gem_shop_window.h"
#include "content/battle_windows/hero_window.h"
#include "content/battle_windows/info_cards.h"
#include "content/battle_windows/loot_labels.h"
#include "content/battle_windows/pause_windows.h"
#include "content/battle_windows/result_window.h"
#include "content/battle_windows/revive_window.h"
#include "content/battle_windows/wave_displays.h"
#include "content/props/props.h"

namespace App {

using Common::GameMode::EGameType;

namespace {

// Passed to all three level installers, so a change here affects Classic, duels and Adventure
// together.
constexpr Game::Level::LevelBossesSettings BossChapters{.Level = 5};

/// Long enough for the last loot to land and to be read.
constexpr Game::Result::ResultTimeSettings ResultDelays{
    .DefaultTimer = 1.2f, .ChestEndDelay = 2.4f, .DropEndDelay = 1.8f};

// Classic is the only mode that shows the chest view, and it shares ResultDelays with the duel, so
// retiming one retimes the other.
void InstallClassicFlow(Container& scene) {
  scene.Install(Game::Platforms::PlatformMovementInstaller{Content::ScrollingArenas()});
  scene.Install(Game::ResultChest::DefaultChestInstaller{Content::Chest});
  scene.Install(Game::Result::ResultInstaller{ResultDelays, Content::ResultWindow});
  scene.Install(Game::Pause::PauseInstaller{Content::PauseWindow, Content::PauseButtonWindow});
  scene.Install(Game::Task::TaskHandlersInstaller{});
}

// Keeps Classic's scrolling arenas, windows and delays, but swaps the chest, result, pause and
// task services for the hero variants. The drop installer takes no chest view.
void InstallDuelFlow(Container& scene) {
  scene.Install(Game::Platforms::PlatformMovementInstaller{Content::ScrollingArenas()});
  scene.Install(Game::ResultChest::HeroResultDropInstaller{});
  scene.Install(Game::Result::HeroResultInstaller{ResultDelays, Content::ResultWindow});
  scene.Install(Game::Pause::PauseHeroInstaller{Content::PauseWindow, Content::PauseButtonWindow});
  scene.Install(Game::Task::HeroFightTaskHandlerInstaller{});
}

// Walking, portals and stage rewards have no counterpart in the other two modes. The arenas come
// from a table of their own instead of the scrolling ones.
void InstallAdventureFlow(Container& scene) {
  scene.Install(Game::Platforms::AdventurePlatformInstaller{Content::AdventureArenas()});
  scene.Install(Game::Player::AdventureWalkInstaller{});
  scene.Install(Game::Portal::PortalsInstaller{Content::PortalTable(), Content::PortalButtonsWindow});
  scene.Install(Game::StageReward::StageRewardInstaller{Content::StageRewardTable(), Content::HealButtonWindow});
  scene.Install(Game::ResultChest::AdventureResultDropInstaller{});
  // Takes only the window: ResultDelays is not passed here, so tuning it leaves Adventure's ending
  // as it was.
  scene.Install(Game::Result::AdventureResultInstaller{Content::ResultWindow});
  scene.Install(Game::Pause::PauseAdventureInstaller{Content::PauseWindow, Content::PauseButtonWindow});
  scene.Install(Game::Task::AdventureTaskHandlerInstaller{});
}

}

void InstallLevel(Container& scene, EGameType gameType) {
  // There is no default case: a new game type needs a case here and in InstallBattleFlow, or its
  // scene gets neither a level counter nor an arena.
  switch (gameType) {
    case EGameType::Classic:
      return scene.Install(
          Game::Level::DefaultLevelInstaller{BossChapters, Content::WaveBannerWindow, Content::ChapterBarWindow});
    case EGameType::HeroVsHero:
      return scene.Install(Game::Level::HeroLevelInstaller{BossChapters, Content::WaveBannerWindow});
    case EGameType::Adventure:
      return scene.Install(Game::Level::AdventureLevelInstaller{BossChapters, Content::WaveBannerWindow});
  }
}

// The mode's own list goes in first, so its services initialize and hear phases before the shared
// ones below. CompleteBattle installs the world state right after this returns, and that announces
// `StartGame`, so whatever the first phase relies on has to be installed by the end of this
// function.
void InstallBattleFlow(Container& scene, EGameType gameType) {
  switch (gameType) {
    case EGameType::Classic: InstallClassicFlow(scene); break;
    case EGameType::HeroVsHero: InstallDuelFlow(scene); break;
    case EGameType::Adventure: InstallAdventureFlow(scene); break;
  }
  scene.Install(
      Game::ItemDrop::ItemDropInstaller{Content::DropItemTable(), Content::LootLabel, Content::LootLabelLayer});
  // Respawn, like the debug tools below, receives the game type itself, so one installer serves
  // all three modes.
  scene.Install(Game::Respawn::RespawnInstaller{gameType, Content::ReviveWindow});
  scene.Install(Game::Shop::GameShopInstaller{Content::GemShopWindow});
  scene.Install(Game::HeroInfo::HeroInfoInstaller{Content::HeroWindowStage, Content::HeroBackdropWindow,
                                                  Content::HeroButtonWindow, Content::HeroWindow,
                                                  Content::BattleItemCard});
  scene.Install(Game::LootBoxInfo::GameLootBoxInfoInstaller{Content::BattleLootBoxCard});
  scene.Install(Game::GameSettings::GameSettingsInstaller{Content::BattleSettingsWindow});
  scene.Install(Game::Debug::DebugInstaller{gameType, Content::ConsoleButtonWindow, Content::ConsoleWindow,
                                            Content::FrameRateWindow});
  scene.Install(Game::Analytics::GameAnalyticsInstaller{});
}

}
