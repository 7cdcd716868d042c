#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

inline namespace Platform {

/// A named node of the scene: a pose, an active flag, children in order, and components.
class SceneObject final : public Tracked {
 public:
  ~SceneObject() override;

  Platform::Scene& Scene() const { return _scene; }
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  /// Null for an object at the top of the scene.
  SceneObject* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
  const std::vector<SceneObject*>& Children() const { return _children; }
  SceneObject& AddChild(std::string name);
  /// The first descendant of that name, depth first, or null.
  SceneObject* Find(std::string_view name) const;
  /// Makes the object the last child of `parent`, or of the scene's top for null.
  void SetParent(SceneObject* parent, bool keepWorldPose = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  /// Builds a template as a new last child.
  template <class Recipe>
  auto& Instantiate(const Recipe& recipe) {
    return recipe(AddChild(""));
  }

  bool ActiveSelf() const { return _activeSelf; }
  /// Active itself, and so are all its ancestors.
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  /// The object and its children go at the end of the frame.
  void Destroy();
  /// Keeps an object at the top of the scene when the next scene is loaded.
  void KeepAcrossScenes() { _isKept = true; }

  Vector3 LocalPosition() const { return _position; }
  Quaternion LocalRotation() const { return _rotation; }
  Vector3 LocalScale() const { return _scale; }
  void SetLocalPosition(Vector3 position) { _position = position; }
  void SetLocalRotation(Quaternion rotation) { _rotation = rotation; }
  void SetLocalScale(Vector3 scale) { _scale = scale; }

  /// The pose in the world. For interface objects ask their `RectTransform`.
  Vector3 Position() const { return _parent ? _parent->TransformPoint(_position) : _position; }
  Quaternion Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }
  /// Exact unless an unevenly scaled ancestor has turned descendants.
  Vector3 WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }
  Vector3 Forward() const { return Rotation() * Axis::Forward; }
  Matrix WorldMatrix() const;
  void SetPosition(Vector3 position) { _position = _parent->InverseTransformPoint(position); }
  void SetRotation(Quaternion rotation) { _rotation = glm::conjugate(_parent->Rotation()) * rotation; }
  /// Turns +z toward a point of the world; a point where the object stands changes nothing.
  void LookAt(Vector3 point);
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    T* component = new T(*this, std::forward<Arguments>(arguments)...);
    Attach(std::unique_ptr<Component>(component));
    return *component;
  }

  /// The first component that is a `T`, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// The nearest `T` on this object or an ancestor, or null.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
  }

 private:
  friend class Platform::Scene;

  SceneObject(Platform::Scene& scene, SceneObject* parent, std::string name);

  void Attach(std::unique_ptr<Component> component);
  void InheritActive();
  void NotifyActive();
  void NotifyDestroy();
  void DestroyNow();

  Platform::Scene& _scene;
  SceneObject* _parent;
  std::string _name;
  /// Owned.
  std::vector<SceneObject*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Vector3 _position{0};
  Quaternion _rotation = NoRotation;
  Vector3 _scale{1};
  bool _activeSelf = true;
  bool _activeInHierarchy;
  bool _isKept = false;
};

}
