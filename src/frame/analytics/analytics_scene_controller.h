#pragma once

#include "frame/analytics/analytics.h"

namespace Common::Analitycs::inline Controllers {

/// Reports each scene's launch; the hub's with the player's amounts.
class AnalyticsSceneController final : public IAnalyticsSceneController {
 public:
  AnalyticsSceneController(const IAnalyticsHelper& helper, IAnalyticsMediator& mediator)
      : _helper(helper), _mediator(mediator) {}

  void Initialize(Mediators::ESceneType sceneType) override;

 private:
  void ReportHubLaunch();

  const IAnalyticsHelper& _helper;
  IAnalyticsMediator& _mediator;
};

}
