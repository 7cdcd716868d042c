#include "progression/character/model_turner.h"

namespace Common::Character::inline Controllers {

void ModelTurner::Update(SceneObject& model, RectTransform& area, float deltaTime) {
  Follow(model, _input.PointerDown() && area.ContainsScreenPoint(_input.PointerPosition()), deltaTime);
}

void ModelTurner::Update(SceneObject& model, const PointerTarget& area, float deltaTime) {
  // The pointer has been routed before the updates, so a press that something over the area took has not reached it.
  Follow(model, area.IsPressed(), deltaTime);
}

void ModelTurner::Follow(SceneObject& model, bool isOnArea, float deltaTime) {
  constexpr float ReturnSpeed = 100;
  const Vector2 pointer = _input.PointerPosition();
  if (_input.PointerDown() && isOnArea) _dragStart = pointer.x;
  if (!_input.PointerHeld()) _dragStart.reset();

  if (_dragStart) {
    model.SetLocalRotation(Euler({0, *_dragStart - pointer.x + _restingAngle, 0}));
  } else {
    model.SetLocalRotation(RotateTowards(model.LocalRotation(), NoRotation, ReturnSpeed * deltaTime));
    _restingAngle = EulerAngles(model.LocalRotation()).y;
  }
}

}
