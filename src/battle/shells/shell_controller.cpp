/*
 * Flies a projectile by the clock: a shot fixes the flight time, and updates move the shell until
 * that time is up and the callback runs.
 */
#include "battle/shells/shell_controller.h"

namespace Game::Shells::inline Controllers {

ShellController::ShellController(ShellView& view, const ShellData& data) : _shell(view.Object()), _data(data) {
  // Starts out inactive, which marks the shell as free.
  _shell.SetActive(false);
}

void ShellController::Shoot(const SceneObject* from, SceneObject* to, Action onColide, std::optional<float> speed) {
  if (from) Shoot(from->Position(), to, std::move(onColide), speed);
}

void ShellController::Shoot(Vector3 position, SceneObject* to, Action onColide, std::optional<float> speed) {
  // Without a target nothing flies and the callback is not called.
  if (!to) return;

  _target = to;
  // With a speed of 0 or less it would never arrive.
  _speed = speed > 0.0f ? *speed : _data.Speed;
  // Over a distance of 10 at a speed of 5 the flight takes 2 seconds, wherever the target goes
  // meanwhile.
  _timer = glm::distance(position, to->Position()) / _speed;
  _onColide = std::move(onColide);
  _shell.SetPosition(position);
  _shell.LookAt(to->Position());
  _shell.SetActive(true);
}

void ShellController::Update(float deltaTime) {
  if (!IsActive()) return;

  // If the target is gone, the shell flies straight on.
  if (_target) _shell.LookAt(_target->Position());
  _shell.SetPosition(_shell.Position() + _shell.Forward() * (_speed * deltaTime));
  _timer -= deltaTime;
  if (_timer > 0) return;

  // Freed before the callback, so that a shot fired from within it can use this shell again.
  _shell.SetActive(false);
  CallOnce(_onColide);
}

}
