/*
 * Ties the pause button to the pause window and the time scale, so that both change together.
 */
#pragma once

#include "battle/input_player/input_player.h"
#include "battle/time_scale/time_scale.h"
#include "battle/ui/ui.h"

namespace Game::InputPlayer::inline Controllers {

/// Opens and closes the pause window with Escape.
class InputPauseController {
 public:
  InputPauseController(IInputController& input, TimeScale::ITimeScaleController& timeScale,
                       UI::IUIGameManager& windows);

 private:
  void TogglePause();
  // Asked only before opening; an open pause window can be closed regardless.
  bool IsAnotherWindowInCharge() const;

  TimeScale::ITimeScaleController& _timeScale;
  UI::IUIGameManager& _windows;
  Subscriptions _subscriptions;
};

}
