/*
 * Counts down in unscaled time and writes the frame rate whenever the interval runs out.
 */
#include "battle_flow/debug/fps_controller.h"

#include "platform/core/numbers.h"
#include "platform/core/texts.h"

namespace Game::Debug::inline Controllers {

void FPSController::Update(float) {
  _timer -= _time.UnscaledDeltaTime();
  if (_timer > 0) return;
  _timer = Interval;
  // The fraction is cut off: a frame of 0.016 seconds gives 62.5 and shows 62.
  _text.SetText(Format("FPS: {0}", TruncateToInt(1 / _time.UnscaledDeltaTime())));
}

void DebugFPSController::Initialize() {
  if (_settings.IsEnableDebug) _updates.AddUpdatable(_counter);
}

}
