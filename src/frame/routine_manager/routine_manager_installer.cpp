/*
 * Creates the routine runner on an object of its own in the scene, and binds it with the
 * controller that stops its routines.
 */
#include "frame/routine_manager/routine_manager_installer.h"

#include "frame/routine_manager/stop_routines_controller.h"
#include "platform/scene/scene.h"

namespace Common::RoutineManager::inline Installers {

void RoutineManagerInstaller::Install(Container& container) const {
  container.Bind<StopRoutinesController>();
  container.BindInstance(container.Resolve<Scene>().CreateObject("RoutineManager").Add<RoutineManagerController>());
}

}
