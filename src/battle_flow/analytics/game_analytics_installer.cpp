/*
 * Binds the two analytics reporters, which do their work through event subscriptions made in their
 * constructors.
 */
#include "battle_flow/analytics/game_analytics_installer.h"

#include "battle_flow/analytics/game_respawn_analytics.h"
#include "battle_flow/analytics/game_result_analytics.h"

namespace Game::Analytics::inline Intallers {

void GameAnalyticsInstaller::Install(Container& container) const {
  container.Bind<GameResultAnalytics>();
  container.Bind<GameRespawnAnalytics>();
}

}
