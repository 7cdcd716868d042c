/*
 * Links the speed toggle to the battle's time scale and to a stored preference. A change of the
 * toggle goes through ApplySpeedUp, which sets the scale and saves the choice, while a scale
 * change from elsewhere switches the toggle off. The constructor subscribes first, because
 * Initialize relies on that subscription to put a saved choice into effect.
 */
#include "battle/toggle_buttons/toggle_buttons_controller.h"

#include "platform/core/texts.h"

namespace Game::ToggleButtons::inline Controllers {

using TimeScale::ETimeScaleDirection;

namespace {

constexpr const char* SpeedUp = "SpeedUp";
constexpr float DefaultScale = 1;

}

ToggleButtonsController::ToggleButtonsController(ToggleButtonsCanvasView& view,
                                                 TimeScale::ITimeScaleController& timeScale,
                                                 Common::DataProviders::IGameToggleDataProvider& toggles,
                                                 Common::Localization::ILocalization& localization,
                                                 IPreferences& preferences)
    : _view(view), _timeScale(timeScale), _toggles(toggles), _localization(localization), _preferences(preferences) {
  _subscriptions += view.SpeedUp.OnValueChanged.Subscribe([this](bool isOn) { ApplySpeedUp(isOn); });
  _subscriptions += localization.OnLanguageChange.Subscribe([this] { WriteLabel(); });
  // A speed set elsewhere stays in force; the toggle only stops claiming it.
  _subscriptions += timeScale.OnTimeScaleChange.Subscribe([this](float, ETimeScaleDirection direction) {
    // The toggle's own changes come back here too, and must not switch it off again.
    if (direction != ETimeScaleDirection::Others) return;
    // With a notification, ApplySpeedUp would run and replace the speed just set elsewhere with 1.
    _view.SpeedUp.SetIsOnWithoutNotify(false);
    _preferences.SetInt(SpeedUp, 0);
  });
}

void ToggleButtonsController::Initialize() {
  WriteLabel();
  _view.SpeedUp.Object().SetActive(_toggles.GetToggleCondition(Common::DataProviders::EGameToggleType::GameSpeed));
  // Notifies on purpose, so that the scale follows the restored toggle.
  if (_preferences.GetInt(SpeedUp) != 0) _view.SpeedUp.SetIsOn(true);
}

void ToggleButtonsController::WriteLabel() {
  _view.SetupMultiplyText(ToUpper(_localization.Get("UI/TIME_MULTIPLY")) + NumberText(_toggles.SpeedMultiply()));
}

void ToggleButtonsController::ApplySpeedUp(bool isOn) {
  // With a factor of 2, on sets the scale to 2 and stores 1, and off sets it to 1 and stores 0.
  _timeScale.ChangeScale(isOn ? _toggles.SpeedMultiply() : DefaultScale, ETimeScaleDirection::MultiplyToggle);
  _preferences.SetInt(SpeedUp, isOn ? 1 : 0);
}

}
