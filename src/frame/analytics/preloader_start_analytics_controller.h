/*
 * Sends one parameterless event whenever the start-game controller signals a start. The
 * constructor does all the wiring, and the interface adds no methods of its own.
 */
#pragma once

#include "frame/analytics/analytics.h"
#include "frame/preloader/preloader.h"

namespace Preloader::Analytics {

inline namespace Interfaces {

struct IPreloaderStartAnalyticsController : Interface {};

}

inline namespace Controllers {

/// Reports that the preloader moves on to the hub.
class PreloaderStartAnalyticsController final : public IPreloaderStartAnalyticsController {
 public:
  PreloaderStartAnalyticsController(StartGame::IStartGameController& startGameController,
                                    Common::Analitycs::IAnalyticsMediator& mediator)
      : _started(
            startGameController.OnStartGame.Subscribe([&mediator] { mediator.ReportEvent("Preload_start_game"); })) {}

 private:
  // The handler refers to the mediator directly, so the mediator must outlive this subscription.
  Subscription _started;
};

}

}
