#pragma once

#include <optional>
#include <string_view>

#include "battle_flow/result_chest/result_chest.h"
#include "platform/scene/animator.h"
#include "platform/scene/scene_object.h"

namespace Game::ResultChest::inline Views {

/// Receives the events of the chest's animation.
class ChestAnimationHandlerView final : public Component {
 public:
  using Component::Component;

  Event<> OnChestOpened;

  void OnAnimationEnd(std::string_view name) {
    if (name == "Open") OnChestOpened.Raise();
  }
};

struct ChestParts {
  /// Disabled in the template; enabling it plays the opening.
  Platform::Animator& Animator;
  ChestAnimationHandlerView& AnimationHandler;
};

/// The chest at the end of a chapter. Its template faces the hero, toward smaller z.
class ChestView final : public Component, public IChestView {
 public:
  ChestView(SceneObject& object, ChestParts parts);

  void OpenChest() override;
  void MoveChest(Vector3 targetPosition) override { _targetPosition = targetPosition; }
  Vector3 Position() const override { return Object().Position(); }

 private:
  void Update() override;

  ChestParts _parts;
  std::optional<Vector3> _targetPosition;
  Subscription _opened;
};

}
