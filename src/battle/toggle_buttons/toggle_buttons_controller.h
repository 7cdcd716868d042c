/*
 * Declares the two controllers of the speed toggle. One ties the toggle, the time scale and the
 * saved choice together, and the other decides when the window is on screen. They share no state
 * of their own, so hiding the window is no request to change the speed.
 */
#pragma once

#include "battle/time_scale/time_scale.h"
#include "battle/toggle_buttons/toggle_buttons.h"
#include "battle/ui/fight_window_display.h"
#include "frame/data_providers/game_data.h"
#include "frame/localization/localization.h"
#include "frame/mediators/mediators.h"
#include "platform/core/preferences.h"

namespace Game::ToggleButtons::inline Controllers {

/// Speeds the battle up while the toggle is on, and remembers the choice for the next battle.
class ToggleButtonsController final : public IToggleButtonsController, public Common::Mediators::IInitialize {
 public:
  ToggleButtonsController(ToggleButtonsCanvasView& view, TimeScale::ITimeScaleController& timeScale,
                          Common::DataProviders::IGameToggleDataProvider& toggles,
                          Common::Localization::ILocalization& localization, IPreferences& preferences);

  void Initialize() override;

 private:
  // Runs at the start and again at a change of language, as part of the label is translated.
  void WriteLabel();
  void ApplySpeedUp(bool isOn);

  ToggleButtonsCanvasView& _view;
  TimeScale::ITimeScaleController& _timeScale;
  Common::DataProviders::IGameToggleDataProvider& _toggles;
  Common::Localization::ILocalization& _localization;
  IPreferences& _preferences;
  // The handlers capture this object, so they must not stay subscribed after it is gone.
  Subscriptions _subscriptions;
};

/// Shows the speed toggle while there is a fight to speed up.
class ToggleDisplayController final : public IToggleDisplayController, public UI::FightWindowDisplay {
 public:
  // Names no phases, so the default holds: shown in Battle, left as it is in Pause, and hidden in
  // other phases.
  ToggleDisplayController(UI::IUIGameManager& windows, WorldState::IWorldStateProxyController& world,
                          Attack::ITakeDamageController& damage)
      : FightWindowDisplay(UI::EUIGameWindow::Toggle, windows, world, damage) {}
};

}
