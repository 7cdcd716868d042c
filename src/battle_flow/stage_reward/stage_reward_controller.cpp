/*
 * Moves a taken reward object along its forward axis, one step a frame, until it is high enough to
 * vanish.
 */
#include "battle_flow/stage_reward/stage_reward_controller.h"

namespace Game::StageReward::inline Controllers {

Routine StageRewardController::FlyAway(Action onGone) {
  constexpr float FlightSpeed = 5;
  constexpr float VanishHeight = 2;
  SceneObject& object = _view.Object();
  // Only height ends the flight. A frame of 0.02 seconds moves the object 5 * 0.02 = 0.1 units.
  while (object.Position().y < VanishHeight) {
    object.SetPosition(object.Position() + object.Forward() * (FlightSpeed * _time.DeltaTime()));
    co_await NextFrame{};
  }
  object.SetActive(false);
  // Put back while hidden and before the callback, so the object is ready again when the callback
  // runs.
  object.SetPosition(_defaultPosition);
  onGone();
}

}
