/*
 * Declares the controller of a single effect, which both places its object and times it. Whether
 * it is in use is not stored apart but read from the object itself, so switching the object off is
 * enough to free it.
 */
#pragma once

#include "battle/effects/effects.h"
#include "battle/effects/effects_settings.h"
#include "frame/routine_manager/routine_manager_controller.h"

namespace Game::Effects::inline Controllers {

/// Places and shows one effect. It is free for the pool to hand out exactly while its object is inactive.
class EffectController final : public IEffectController {
 public:
  EffectController(EffectView& view, Common::RoutineManager::RoutineManagerController& routines, EEffectsType type);

  bool IsActive() const override { return _view.Object().ActiveSelf(); }
  int ShowCount() const override { return _showCount; }
  void StartEffect(std::optional<float> duration, const SceneObject* transform) override;
  void StartEffect(std::optional<float> duration, Vector3 position) override;
  void StartEffect(std::optional<float> duration, const Common::Character::CharacterView* characterView) override;
  void StopEffect() override;
  // Matters only while a countdown runs; the next timed start overwrites it.
  void UpdateEffectDuration(float duration) override { _duration = duration; }

 private:
  void PlaceOn(SceneObject& anchor, const Common::Character::CharacterEffectData& placement);
  void ResetPlacement();
  void Show(std::optional<float> duration);
  Routine CountDown();
  void Hide();

  EffectView& _view;
  Common::RoutineManager::RoutineManagerController& _routines;
  EEffectsType _effectType;
  // Scale and rotation as they were when the controller was built, for undoing a fighter's own
  // placement.
  Vector3 _defaultScale;
  Quaternion _defaultRotation;
  RoutineHandle _routine;
  // Seconds of game time left in a timed display.
  float _duration = 0;
  int _showCount = 0;
};

}
