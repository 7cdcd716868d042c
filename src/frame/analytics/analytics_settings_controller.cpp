/*
 * Turns each change of a settings switch into an event. The constructor subscribes to the
 * settings, and the handler combines the current stage with the switch's new value and sends both
 * under the switch's own event name.
 */
#include "frame/analytics/analytics_settings_controller.h"

namespace Common::Analitycs::inline Controllers {
namespace {

// `Report` looks the event name up here, so a new switch needs an entry.
const OrderedMap<GameSettings::ESettingsToggle, std::string> ToggleEvents = {
    {GameSettings::ESettingsToggle::Notification, "Settings_notifications"},
    {GameSettings::ESettingsToggle::Sound, "Settings_sounds"},
    {GameSettings::ESettingsToggle::Music, "Settings_music"},
};

}

AnalyticsSettingsController::AnalyticsSettingsController(GameSettings::ISettingsController& settings,
                                                         const IAnalyticsHelper& helper, IAnalyticsMediator& mediator)
    : _helper(helper), _mediator(mediator) {
  _subscriptions += settings.OnToggleChange.Subscribe([this](auto toggle, bool value) { Report(toggle, value); });
}

void AnalyticsSettingsController::Report(GameSettings::ESettingsToggle toggle, bool value) {
  AnalyticsParameters parameters;
  _helper.SetStage(parameters);
  parameters["value"] = value;
  _mediator.ReportEvent(ToggleEvents.At(toggle), parameters);
}

}
