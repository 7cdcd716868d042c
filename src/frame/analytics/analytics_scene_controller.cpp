/*
 * Turns the type of the scene being started into one launch event. The other scenes send just a
 * name, while the hub first has the helper fill in four amounts and sends them along.
 */
#include "frame/analytics/analytics_scene_controller.h"

namespace Common::Analitycs::inline Controllers {

void AnalyticsSceneController::Initialize(Mediators::ESceneType sceneType) {
  using enum Mediators::ESceneType;
  // A value without a case here reports nothing.
  switch (sceneType) {
    case Preloader: return _mediator.ReportEvent("Preload_launch");
    case Meta: return ReportHubLaunch();
    case Classic: return _mediator.ReportEvent("Classic_launch");
    case HeroVsHero: return _mediator.ReportEvent("HeroVsHero_launch");
    case Adventure: return _mediator.ReportEvent("Adventure_launch");
  }
}

void AnalyticsSceneController::ReportHubLaunch() {
  AnalyticsParameters parameters;
  _helper.SetStage(parameters);
  _helper.SetSoft(parameters);
  _helper.SetHard(parameters);
  _helper.SetEnergy(parameters);
  _mediator.ReportEvent("Meta_launch", parameters);
}

}
