#pragma once

#include "battle/shells/shell_settings.h"
#include "battle/shells/shells.h"

namespace Game::Shells::inline Controllers {

/// Flies one projectile. It steers toward its target but arrives by the clock, so a moving target cannot put the hit
/// off. It is free for the pool to hand out exactly while its object is inactive.
class ShellController final : public IShellController {
 public:
  ShellController(ShellView& view, const ShellData& data);

  bool IsActive() const override { return _shell.ActiveSelf(); }
  Effects::EEffectsType EffectType() const override { return _data.ShellDamageEffect; }
  Common::Sound::ESound Sound() const override { return _data.ShellDamageSound; }
  void Shoot(const SceneObject* from, SceneObject* to, Action onColide, std::optional<float> speed) override;
  void Shoot(Vector3 position, SceneObject* to, Action onColide, std::optional<float> speed) override;
  void Update(float deltaTime) override;

 private:
  SceneObject& _shell;
  const ShellData& _data;
  Handle<SceneObject> _target;
  Action _onColide;
  float _timer = 0;
  float _speed = 0;
};

}
