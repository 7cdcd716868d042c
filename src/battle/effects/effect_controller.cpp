/*
 * Runs the life of one effect object. Each start places the object and ends in Show, which
 * restarts it and, given a duration, sets off the countdown. The countdown or an early stop leads
 * to Hide, which switches the object off and restores its default placement.
 */
#include "battle/effects/effect_controller.h"

#include "platform/scene/particles.h"
#include "platform/scene/scene.h"

namespace Game::Effects::inline Controllers {

EffectController::EffectController(EffectView& view, Common::RoutineManager::RoutineManagerController& routines,
                                   EEffectsType type)
    : _view(view),
      _routines(routines),
      _effectType(type),
      _defaultScale(view.Object().LocalScale()),
      _defaultRotation(view.Object().LocalRotation()) {
  // A new effect counts as free until its first start.
  view.Object().SetActive(false);
}

void EffectController::StartEffect(std::optional<float> duration, const SceneObject* transform) {
  if (transform) StartEffect(duration, transform->Position());
}

void EffectController::StartEffect(std::optional<float> duration, Vector3 position) {
  _view.Object().SetPosition(position);
  Show(duration);
}

void EffectController::StartEffect(std::optional<float> duration,
                                   const Common::Character::CharacterView* characterView) {
  if (!characterView) return;

  // An effect shown without a duration never passes through Hide, so its last placement may still
  // be in force.
  ResetPlacement();
  if (const auto* placement = characterView->GetEffectData(_effectType)) {
    PlaceOn(characterView->TakeDamageTransform, *placement);
  } else {
    _view.Object().SetPosition(characterView->TakeDamageTransform.Position());
  }
  Show(duration);
}

void EffectController::StopEffect() {
  // Without a countdown there is nothing to cut short, so an untimed effect plays on.
  if (!_routine.IsRunning()) return;
  _routine.Stop();
  Hide();
}

// The placement is relative to the anchor, but the effect does not follow the fighter afterwards.
void EffectController::PlaceOn(SceneObject& anchor, const Common::Character::CharacterEffectData& placement) {
  SceneObject& effect = _view.Object();
  // The effect is a child of the anchor only while its local values are set, so that they count
  // from the anchor. The parent must therefore be set first and released last.
  effect.SetParent(&anchor);
  effect.SetLocalPosition(placement.HasOffset ? placement.Offset : Vector3(0));
  // Otherwise the additional object stays at the zero position that the reset gave it.
  if (_view.HasAdditionalObject() && placement.HasOffsetAdditional) {
    _view.ObjectTransform->SetLocalPosition(placement.OffsetAdditional);
  }
  effect.SetLocalScale(placement.Scale);
  effect.SetLocalRotation(Euler(placement.Rotation));
  effect.SetParent(nullptr);
}

void EffectController::ResetPlacement() {
  SceneObject& effect = _view.Object();
  effect.SetLocalPosition(Vector3(0));
  effect.SetLocalScale(_defaultScale);
  effect.SetLocalRotation(_defaultRotation);
  if (_view.HasAdditionalObject()) _view.ObjectTransform->SetLocalPosition(Vector3(0));
}

void EffectController::Show(std::optional<float> duration) {
  // The countdown of an earlier display must not cut this one short.
  _routine.Stop();
  ++_showCount;

  SceneObject& effect = _view.Object();
  // Switching off and on makes an effect that is still showing start over, and the particles are
  // set up in between.
  effect.SetActive(false);
  if (auto* particles = effect.Get<ParticleSystem>()) particles->SetSustained(duration.has_value());
  effect.SetActive(true);

  if (duration) {
    // Must be set before the routine starts, because the countdown reads it.
    _duration = *duration;
    _routines.StartRoutine(_routine, CountDown());
  }
}

Routine EffectController::CountDown() {
  // The remaining time is a field, so an update in mid-run counts from the next check: with 1
  // second left, an update to 3 gives 3 more.
  while (_duration > 0) {
    _duration -= _view.Object().Scene().Time().DeltaTime();
    co_await NextFrame{};
  }
  Hide();
}

void EffectController::Hide() {
  // This also makes the effect free for the pool.
  _view.Object().SetActive(false);
  ResetPlacement();
}

}
