#include "frame/analytics/analytics_settings_controller.h"

namespace Common::Analitycs::inline Controllers {
namespace {

const OrderedMap<GameSettings::ESettingsToggle, std::string> ToggleEvents = {
    {GameSettings::ESettingsToggle::Notification, "Settings_notifications"},
    {GameSettings::ESettingsToggle::Sound, "Settings_sounds"},
    {GameSettings::ESettingsToggle::Music, "Settings_music"},
};

}

AnalyticsSettingsController::AnalyticsSettingsController(GameSettings::ISettingsController& settingsController,
                                                         const IAnalyticsHelper& analyticsHelper,
                                                         IAnalyticsMediator& analyticsMediator)
    : _analyticsHelper(analyticsHelper), _analyticsMediator(analyticsMediator) {
  _subscriptions +=
      settingsController.OnToggleChange.Subscribe([this](auto toggle, bool value) { Report(toggle, value); });
}

void AnalyticsSettingsController::Report(GameSettings::ESettingsToggle toggle, bool value) {
  AnalyticsParameters parameters;
  _analyticsHelper.SetStage(parameters);
  parameters["value"] = value;
  _analyticsMediator.ReportEvent(ToggleEvents.At(toggle), parameters);
}

}
