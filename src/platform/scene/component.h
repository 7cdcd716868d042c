#pragma once

#include <functional>

#include "platform/core/handle.h"

inline namespace Platform {

class Scene;
class SceneObject;

/// The steps of a frame in which components can be updated, in their order.
enum class EFramePhase { Update, Routines, Animation };

/// A piece of behaviour or looks on a scene object, made by `SceneObject::Add` and destroyed with the object. Its
/// constructor takes the object first and does whatever the component does on waking.
class Component : public Tracked {
 public:
  explicit Component(SceneObject& object) : _object(object) {}

  SceneObject& Object() const { return _object; }

 protected:
  /// Asks for `Update` in that phase of every frame in which the object is active, from the next such phase on.
  void UpdateEveryFrame(EFramePhase phase = EFramePhase::Update);

  virtual void Update() {}
  /// The object has become active in the hierarchy, or was so when the component was added.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// The object is about to go; it and its relatives still exist. At a scene's end the services have already gone.
  virtual void OnDestroy() {}

 private:
  friend class Scene;
  friend class SceneObject;

  SceneObject& _object;
  bool _isEnabled = false;
};

/// A component that exposes its parts: `Parts` is a plain struct of references and values that its template fills in.
template <class Parts>
class View : public Component, public Parts {
 public:
  View(SceneObject& object, Parts parts) : Component(object), Parts(std::move(parts)) {}
};

/// A recipe for a scene object: it builds on a fresh, empty object and returns the component to hold it by.
template <class T>
using Template = std::function<T&(SceneObject& root)>;

}
