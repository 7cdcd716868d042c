#pragma once

#include "battle/time_scale/time_scale.h"
#include "battle/ui/ui.h"
#include "battle/world_state/world_state.h"
#include "battle_flow/pause/pause.h"
#include "battle_flow/pause/pause_views.h"
#include "frame/sound/sound.h"

namespace Game::Pause::inline Controllers {

/// Pauses the battle at a press of the pause button. A battle that has ended can be neither paused nor left.
class PauseButtonController final : public IPauseButtonController {
 public:
  PauseButtonController(PauseButtonCanvasView& view, UI::IUIGameManager& windows,
                        WorldState::IWorldStateProxyController& world, TimeScale::ITimeScaleController& timeScale,
                        Common::Sound::ISoundController& sound);

 private:
  void PauseBattle();
  void Withdraw();

  UI::IUIGameManager& _windows;
  TimeScale::ITimeScaleController& _timeScale;
  Common::Sound::ISoundController& _sound;
  Subscription _clicked;
  Subscription _phaseChanged;
};

}
