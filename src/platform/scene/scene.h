#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/container.h"
#include "platform/core/event.h"
#include "platform/core/frame_time.h"
#include "platform/core/random.h"
#include "platform/core/translations.h"
#include "platform/scene/input.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/screen.h"
#include "platform/scene/tweens.h"

inline namespace Platform {

class Camera;
struct IAudioOutput;
struct ILinkOpener;

struct ISceneLoader : Interface {
  /// Replaces the running scene at the end of this frame.
  virtual void LoadScene(std::string name) = 0;
  virtual const std::string& ActiveSceneName() const = 0;
};

/// The parts of the device that components use. A scene can do without them.
struct SceneDevices {
  IAudioOutput* Audio = nullptr;
  ILinkOpener* Links = nullptr;
};

/// The tree of objects, and the engine services that components reach through their object. One instance lasts the
/// whole game: loading a scene empties and refills it.
class Scene {
 public:
  explicit Scene(SceneDevices devices = {});
  ~Scene();

  /// The application goes to the background (true) or comes back (false).
  Event<bool> OnApplicationPause;
  Event<> OnApplicationQuit;
  /// The scene is about to be unloaded; its services still exist.
  Event<> OnUnload;

  Platform::Time& Time() { return _time; }
  Platform::Input& Input() { return _input; }
  Platform::Screen& Screen() { return _screen; }
  Platform::Tweens& Tweens() { return _tweens; }
  Platform::Translations& Translations() { return _translations; }
  /// The generator for what is only seen and heard, so that looks never change the course of a game.
  Random& Looks() { return _looks; }
  IAudioOutput* Audio() const { return _devices.Audio; }
  ILinkOpener* Links() const { return _devices.Links; }

  /// The parent of the objects at the top. It has no pose of its own.
  SceneObject& Root() { return _root; }
  SceneObject& CreateObject(std::string name) { return _root.AddChild(std::move(name)); }

  /// Builds a template at the top of the scene.
  template <class Recipe>
  auto& Instantiate(const Recipe& recipe) {
    return _root.Instantiate(recipe);
  }

  /// The camera that was added last, or null.
  Camera* MainCamera() const;
  void SetMainCamera(Camera& camera);

  /// Every `T` on an active object, in the order of the tree.
  template <class T>
  std::vector<T*> FindActive() const {
    std::vector<T*> found;
    CollectActive(_root, found);
    return found;
  }

  void UpdateComponents(EFramePhase phase);
  void DestroyDoomedObjects();
  /// Destroys all objects but those that are kept across scenes.
  void DestroySceneObjects();

 private:
  friend class Component;
  friend class SceneObject;

  template <class T>
  static void CollectActive(const SceneObject& object, std::vector<T*>& found) {
    if (T* component = object.Get<T>()) found.push_back(component);
    for (const SceneObject* child : object.Children()) {
      if (child->ActiveSelf()) CollectActive(*child, found);
    }
  }

  SceneDevices _devices;
  Platform::Time _time;
  Platform::Input _input;
  Platform::Screen _screen;
  Platform::Tweens _tweens{_time};
  Platform::Translations _translations;
  Random _looks{1};
  Handle<Component> _mainCamera;
  std::array<std::vector<Handle<Component>>, 3> _updated;
  std::vector<Handle<SceneObject>> _doomed;
  SceneObject _root;
};

/// Builds a template in the container's scene and binds its view under the view's class and bases.
template <class T>
T& BindFromTemplate(Container& container, const Template<T>& recipe) {
  T& view = container.Resolve<Scene>().Instantiate(recipe);
  container.BindInstance(view);
  return view;
}

}
