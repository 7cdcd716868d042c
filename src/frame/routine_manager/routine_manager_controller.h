#pragma once

#include "platform/core/event.h"
#include "platform/core/routine.h"
#include "platform/scene/component.h"

namespace Common::RoutineManager::inline Views {

/// The scene component on which plain controllers run their routines.
class RoutineManagerController final : public Component, public RoutineRunner {
 public:
  explicit RoutineManagerController(SceneObject& object);

  /// The runner goes with its scene. Raised while the scene's services still exist.
  Event<> OnDestroyAction;

 private:
  void Update() override { ResumeRoutines(); }

  Subscription _unloading;
};

}
