/*
 * Runs the components' updates phase by phase and carries out queued destruction. Components
 * register handles under a phase, and doomed objects wait in a list until it is drained.
 */
#include "platform/scene/scene.h"

#include "platform/core/log.h"
#include "platform/scene/camera.h"

inline namespace Platform {

void Component::UpdateEveryFrame(EFramePhase phase) {
  _object.Scene()._updated[static_cast<int>(phase)].emplace_back(*this);
}

Scene::Scene(SceneDevices devices) : _devices(devices), _root(*this, nullptr, "") {}

// Objects go while the scene's services still exist, since members are destroyed only after this
// body.
Scene::~Scene() {
  while (!_root.Children().empty()) _root.Children().back()->DestroyNow();
}

Camera* Scene::MainCamera() const { return static_cast<Camera*>(_mainCamera.Get()); }

void Scene::SetMainCamera(Camera& camera) { _mainCamera = camera; }

void Scene::UpdateComponents(EFramePhase phase) {
  std::vector<Handle<Component>>& components = _updated[static_cast<int>(phase)];
  std::erase_if(components, [](const auto& component) { return !component; });
  // By index: an update may add components, which then wait for the next frame.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    if (component._isEnabled) Guarded([&] { component.Update(); });
  }
}

void Scene::DestroyDoomedObjects() {
  while (!_doomed.empty()) {
    // The list is swapped out first, so objects doomed by a callback form the next batch. A handle
    // is empty if its object already went, for example along with its parent.
    for (const Handle<SceneObject>& object : std::exchange(_doomed, {})) {
      if (object) object->DestroyNow();
    }
  }
}

void Scene::DestroySceneObjects() {
  // Destroy only queues, so the children can be walked here without the list changing.
  for (SceneObject* object : _root.Children()) {
    if (!object->_isKept) object->Destroy();
  }
  DestroyDoomedObjects();
}

}
