/*
 * Builds the hub, the scene registered under the Meta name, from the common scene frame, the stage
 * and several lists of installers. Control runs straight down InstallHubScene, and the helpers
 * only group lines of that one sequence. The sequence matters at both ends: the window manager
 * hides windows before any screen initializes, and the queue opens its first pop-up after all of
 * them are ready.
 */
#include "app/hub_equipment.h"
#include "app/scenes.h"
#include "content/hub_stage/hub_stage.h"
#include "content/hub_windows/developer_window.h"
#include "content/hub_windows/hub_window.h"
#include "content/hub_windows/level_windows.h"
#include "content/hub_windows/main_menu_screen.h"
#include "content/hub_windows/refill_windows.h"
#include "content/hub_windows/reward_windows.h"
#include "content/hub_windows/settings_window.h"
#include "content/hub_windows/start_game_window.h"
#include "content/hub_windows/tab_bar.h"
#include "content/hub_windows/task_window.h"
#include "content/icons/task_icons.h"
#include "hub/analytics/meta_analytics_installer.h"
#include "hub/debug/meta_debug_installer.h"
#include "hub/energy_recovery/energy_recovery_installer.h"
#include "hub/level_notify/level_notify_installer.h"
#include "hub/level_reward/level_rewards_installer.h"
#include "hub/loot_box_info/loot_box_info_installer.h"
#include "hub/main_menu/main_menu_installer.h"
#include "hub/navigation/navigation_installer.h"
#include "hub/review/store_review_installer.h"
#include "hub/reward/meta_reward_installer.h"
#include "hub/settings/settings_installer.h"
#include "hub/start_game/start_game_installer.h"
#include "hub/task/meta_task_installer.h"
#include "hub/ticket_recovery/ticket_recovery_installer.h"
#include "hub/ui/ui_meta_manager_installer.h"
#include "hub/ui_queue/ui_queue_installer.h"

namespace App {
namespace {

// Runs directly after the window manager, so a screen here that shows itself while initializing is
// not hidden again.
void InstallMainMenu(Container& scene) {
  scene.Install(Meta::Navigation::NavigationInstaller{Content::TabBar});
  scene.Install(Meta::MainMenu::MainMenuInstaller{Content::MainMenuScreen});
  scene.Install(Meta::StartGame::StartGameInstaller{Content::StartGameWindow});
  scene.Install(Meta::EnergyRecovery::EnergyRecoveryInstaller{Content::EnergyRefillWindow});
  scene.Install(Meta::TicketRecovery::TicketRecoveryInstaller{Content::TicketRefillWindow});
  scene.Install(Meta::Settings::SettingsInstaller{Content::HubSettingsWindow});
  scene.Install(Meta::Debug::MetaDebugInstaller{Content::DeveloperWindow});
}

// These windows precede the equipment screens and the pop-up queue, so they have initialized by
// the time a waiting reward is opened.
void InstallHubRewards(Container& scene) {
  scene.Install(Meta::LootBoxInfo::LootBoxInfoInstaller{Content::LootBoxPreviewWindow});
  scene.Install(Meta::Reward::MetaRewardInstaller{Content::RewardWindow});
  scene.Install(Meta::LevelNotify::LevelNotifyInstaller{Content::LevelUpWindow});
  scene.Install(Meta::LevelReward::LevelRewardsInstaller{Content::LevelTrackWindow, Content::LevelRewardTile});
  // The inner braces build the installer's third argument from the icon table.
  scene.Install(Meta::Task::MetaTaskInstaller{Content::TaskWindow, Content::MissionCard, {Content::TaskIcons()}});
}

}

void InstallHubScene(Container& scene) {
  // Comes first because it opens every scene's list, bringing the mediators and the other common
  // services.
  InstallSceneFrame(scene, Common::Mediators::ESceneType::Meta);
  // Works on the scene at once, while the list is still being put together, and not when services
  // initialize.
  Content::SetUpHubStage(scene.Resolve<Scene>());
  // The window manager initializes first, since that hides every window but the opening ones.
  scene.Install(
      Meta::UI::UIMetaManagerInstaller{Content::HubBackCanvas, Content::HubFrontCanvas, Content::BaseHubWindows()});
  InstallMainMenu(scene);
  InstallHubRewards(scene);
  InstallHubEquipment(scene);
  // Analytics and the store review come after the screens but before the queue, so both are
  // already listening when the first pop-up opens.
  scene.Install(Meta::Analytics::MetaAnalyticsInstaller{});
  scene.Install(Meta::Review::StoreReviewInstaller{});
  // The queue initializes last, since that opens the first waiting pop-up.
  scene.Install(Meta::UiQueue::UiQueueInstaller{});
}

}
