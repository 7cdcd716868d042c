#pragma once

#include <optional>

#include "platform/scene/input.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace Common::Character::inline Controllers {

/// Turns a model by a sideways drag, one degree a pixel, and swings it back to rest when it is let go.
class ModelTurner {
 public:
  explicit ModelTurner(const Input& input) : _input(input) {}

  /// Only a drag that begins inside `area` counts.
  void Update(SceneObject& model, RectTransform& area, float deltaTime);
  /// Only a drag that begins on `area` itself counts, not one that begins on whatever lies over it, such as a card.
  void Update(SceneObject& model, const PointerTarget& area, float deltaTime);
  /// For a model that has been put back at rest.
  void ForgetAngle() { _restingAngle = 0; }

 private:
  /// `isOnArea`: whether a press in this frame starts a drag.
  void Follow(SceneObject& model, bool isOnArea, float deltaTime);

  const Input& _input;
  /// The model's angle while it is not being dragged, and so the one that a drag starts from.
  float _restingAngle = 0;
  std::optional<float> _dragStart;
};

}
