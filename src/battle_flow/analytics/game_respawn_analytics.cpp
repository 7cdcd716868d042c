/*
 * Turns each revival announced by the respawn controller into one analytics event with the stage,
 * mode, wave and payment.
 */
#include "battle_flow/analytics/game_respawn_analytics.h"

#include <string>

namespace Game::Analytics::inline Controllers {

GameRespawnAnalytics::GameRespawnAnalytics(Respawn::IRespawnController& respawn,
                                           Common::Analitycs::IAnalyticsMediator& mediator,
                                           const Common::Analitycs::IAnalyticsHelper& helper) {
  // The listener keeps references to the mediator and the helper, so both must outlive the
  // subscription.
  _revived = respawn.OnHeroRespawn.Subscribe(
      [&mediator, &helper](const std::string& mode, int wave, const std::string& payment) {
        AnalyticsParameters parameters;
        helper.SetStage(parameters);
        parameters["mode"] = mode;
        parameters["stage_step"] = wave;
        parameters["type"] = payment;
        mediator.ReportEvent("Game_Resurrection", parameters);
      });
}

}
