#pragma once

#include "frame/analytics/analytics.h"

namespace Common::Analitycs::inline Controllers {

/// Reports each scene's launch; the hub's with the player's amounts.
class AnalyticsSceneController final : public IAnalyticsSceneController {
 public:
  AnalyticsSceneController(const IAnalyticsHelper& analyticsHelper, IAnalyticsMediator& analyticsMediator)
      : _analyticsHelper(analyticsHelper), _analyticsMediator(analyticsMediator) {}

  void Initialize(Mediators::ESceneType sceneType) override;

 private:
  void ReportHubLaunch();

  const IAnalyticsHelper& _analyticsHelper;
  IAnalyticsMediator& _analyticsMediator;
};

}
