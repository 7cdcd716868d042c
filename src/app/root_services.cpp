/*
 * Fills the root container with the services that outlast any single scene: settings,
 * configuration, storage, currency, the player model, sound and the links to the outside. The
 * build options enter here and steer the debug flag, the source of the configuration and the
 * adverts. Order is significant, since services initialize and hear events in the order they are
 * installed.
 */
#include "app/game.h"
#include "app/player_model.h"
#include "app/scenes.h"
#include "content/icons/reward_icons.h"
#include "content/notifications/notifications.h"
#include "content/preloader/preloader_screen.h"
#include "content/sounds/sounds.h"
#include "frame/analytics_controllers/analytics_controllers_installer.h"
#include "frame/config/asset_config.h"
#include "frame/config/config_installers.h"
#include "frame/currency/currency_installer.h"
#include "frame/data_providers/data_providers_installer.h"
#include "frame/data_storage/data_storage_installer.h"
#include "frame/debug_game/debug_game_installer.h"
#include "frame/exp_calculator/exp_calculator_installer.h"
#include "frame/game_settings/settings_installer.h"
#include "frame/level/level_update_installer.h"
#include "frame/loading_screen/loading_screen_installer.h"
#include "frame/localization/localization_installers.h"
#include "frame/notifications/notifications_installer.h"
#include "frame/rewarded_ad/rewarded_ad_installer.h"
#include "frame/sound/sound_installer.h"
#include "frame/time_providers/time_providers_installer.h"
#include "frame/version/version_installer.h"

namespace App {
namespace {

// Needs GameFiles to be resolvable from the root already, because the shipped texts are read while
// this runs and not at initialization.
void InstallConfiguration(Container& root, const BuildOptions& options) {
  const Common::Config::DefaultAssetSettings texts{
      .DefaultConfigs = Common::Config::ReadShippedConfigs(root.Resolve<GameFiles>()),
      .OverrideConfigs = options.ConfigOverrides};
  root.Install(Common::Config::TextSerializerInstaller{});
  // Only a developer's build lets the save replace a text, so that a player's damaged save cannot break the balance.
  if (options.DeveloperTools) {
    // Both branches receive the same texts, so a build's ConfigOverrides reach either installer;
    // the branch decides only whether the save may replace a text as well.
    root.Install(Common::Config::AssetConfigRemoteInstaller{texts});
  } else {
    root.Install(Common::Config::DefaultAssetConfigInstaller{texts});
  }
  // Follows the configuration installers, since the order of this list is the order of
  // initialization.
  root.Install(Common::DataProviders::DataProvidersInstaller{});
}

void InstallOutsideServices(Container& root, const BuildOptions& options) {
  root.Install(Plugins::AnalyticsControllers::AnalyticsInstaller{{.SessionTimeout = 10}});
  // Ads is null unless the build supplies a controller, and the stub without adverts is then used.
  // The pointer is not owned by the options, so a supplied controller must outlive the game.
  root.Install(Plugins::RewardedAd::RewardedAdInstaller{.Ads = options.Ads});
  root.Install(
      Common::Notifications::AndroidNotificationInstaller{Content::NotificationTable(), Content::ShortestEnergyNotice});
}

}

void InstallRootServices(Container& root, const BuildOptions& options) {
  // DeveloperTools is used twice: here as the debug flag, and in InstallConfiguration to choose
  // the installer.
  root.Install(Common::DebugGame::DebugSettingsInstaller{{.IsEnableDebug = options.DeveloperTools}});
  root.Install(Common::Version::ApplicationVersionInstaller{});
  root.Install(Common::TimeProviders::TimeProviderInstaller{});
  root.Install(Common::LoadingScreen::LoadingScreenInstaller{Content::LoadingOverlay});
  // Ahead of the player model, whose first task period is drawn from the tasks that a provider has made available.
  InstallConfiguration(root, options);
  root.Install(Common::DataStorage::DataStorageInstaller{});
  root.Install(Common::Currency::CurrencyInstaller{Content::CurrencyIcons()});
  root.Install(Common::ExpCalculator::ExpCalculatorInstaller{});
  root.Install(Common::Level::LevelUpdateInstaller{});
  // Placed after storage, currency and level, so the heroes, items and tasks initialize once those
  // have.
  InstallPlayerModel(root);
  root.Install(Common::Localization::LocalozationInstaller{});
  root.Install(Common::Localization::LocalizationsInstaller{});
  root.Install(Common::GameSettings::SettingsInstaller{});
  root.Install(Common::Sound::SoundInstaller{Content::SoundTable(), Content::SoundSource});
  // Last in the list, so analytics, adverts and notifications initialize after the game's own
  // services.
  InstallOutsideServices(root, options);
}

}
