/*
 * Declares a reporter that needs no calls after construction, as it only listens.
 */
#pragma once

#include "battle_flow/respawn/respawn.h"
#include "frame/analytics/analytics.h"
#include "platform/core/event.h"

namespace Game::Analytics::inline Controllers {

/// Reports each revival of the hero.
class GameRespawnAnalytics {
 public:
  GameRespawnAnalytics(Respawn::IRespawnController& respawn, Common::Analitycs::IAnalyticsMediator& mediator,
                       const Common::Analitycs::IAnalyticsHelper& helper);

 private:
  // Kept as a member so that the subscription lasts as long as the reporter.
  Subscription _revived;
};

}
