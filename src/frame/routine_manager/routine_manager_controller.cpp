/*
 * Runs routines on the scene's clock, resumes them in the frame's routine phase, and passes the
 * scene's unloading on to its own subscribers.
 */
#include "frame/routine_manager/routine_manager_controller.h"

#include "platform/scene/scene.h"

namespace Common::RoutineManager::inline Views {

RoutineManagerController::RoutineManagerController(SceneObject& object)
    : Component(object),
      RoutineRunner(object.Scene().Time()),
      _unloading(object.Scene().OnUnload.Subscribe([this] { OnDestroyAction.Raise(); })) {
  UpdateEveryFrame(EFramePhase::Routines);
}

}
