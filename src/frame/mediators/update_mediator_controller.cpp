#include "frame/mediators/update_mediator_controller.h"

#include "platform/core/lists.h"

namespace Common::Mediators::inline Controllers {

void UpdateMediatorController::AddUpdatable(IUpdatable& updatable) { _updatables.push_back(&updatable); }

void UpdateMediatorController::RemoveUpdatable(IUpdatable& updatable) { RemoveFirst(_updatables, &updatable); }

// Many updatables depend on this mediator, so it cannot ask for them in its constructor.
void UpdateMediatorController::AfterBuild() {
  const All<IUpdatable> bound = _container.ResolveAll<IUpdatable>();
  _updatables.insert(_updatables.begin(), bound.begin(), bound.end());
}

void UpdateMediatorController::Tick() {
  for (IUpdatable* updatable : std::vector(_updatables)) updatable->Update(_time.DeltaTime());
}

}
