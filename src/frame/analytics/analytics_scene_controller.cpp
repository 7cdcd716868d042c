#include "frame/analytics/analytics_scene_controller.h"

namespace Common::Analitycs::inline Controllers {

void AnalyticsSceneController::Initialize(Mediators::ESceneType sceneType) {
  using enum Mediators::ESceneType;
  switch (sceneType) {
    case Preloader: return _analyticsMediator.ReportEvent("Preload_launch");
    case Meta: return ReportHubLaunch();
    case Classic: return _analyticsMediator.ReportEvent("Classic_launch");
    case HeroVsHero: return _analyticsMediator.ReportEvent("HeroVsHero_launch");
    case Adventure: return _analyticsMediator.ReportEvent("Adventure_launch");
  }
}

void AnalyticsSceneController::ReportHubLaunch() {
  AnalyticsParameters parameters;
  _analyticsHelper.SetStage(parameters);
  _analyticsHelper.SetSoft(parameters);
  _analyticsHelper.SetHard(parameters);
  _analyticsHelper.SetEnergy(parameters);
  _analyticsMediator.ReportEvent("Meta_launch", parameters);
}

}
