/*
 * Declares a reporter that works by subscription alone: once constructed, it reacts to the
 * settings' change event through its private method, and its owner has nothing to call.
 */
#pragma once

#include "frame/analytics/analytics.h"
#include "frame/game_settings/game_settings.h"

namespace Common::Analitycs::inline Controllers {

/// Reports every use of a settings switch.
class AnalyticsSettingsController final : public IAnalyticsSettingsController {
 public:
  AnalyticsSettingsController(GameSettings::ISettingsController& settings, const IAnalyticsHelper& helper,
                              IAnalyticsMediator& mediator);

 private:
  void Report(GameSettings::ESettingsToggle toggle, bool value);

  const IAnalyticsHelper& _helper;
  IAnalyticsMediator& _mediator;
  Subscriptions _subscriptions;
};

}
