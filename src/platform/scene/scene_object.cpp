/*
 * Keeps the tree of objects: ownership, poses relative to the parent, and activity. An object is
 * active in the hierarchy only if it and its ancestors are switched on, and components are told
 * when that changes. Destruction is queued on the scene and later runs through DestroyNow, which
 * notifies the whole branch before deleting it.
 */
#include "platform/scene/scene_object.h"

#include <stdexcept>

#include "platform/core/lists.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"

inline namespace Platform {
namespace {

/// An axis scaled to nothing cannot be undone; it stays as it is.
Vector3 Unscale(Vector3 value, Vector3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    if (scale[axis] != 0) value[axis] /= scale[axis];
  }
  return value;
}

}

SceneObject::SceneObject(Platform::Scene& scene, SceneObject* parent, std::string name)
    : _scene(scene),
      _parent(parent),
      _name(std::move(name)),
      _activeInHierarchy(!parent || parent->_activeInHierarchy) {}

SceneObject::~SceneObject() {
  EndLife();
  // Components go in reverse order of attachment, and each leaves the list before its destructor
  // runs.
  while (!_components.empty()) {
    const std::unique_ptr<Component> last = std::move(_components.back());
    _components.pop_back();
  }
  for (SceneObject* child : std::exchange(_children, {})) delete child;
}

SceneObject& SceneObject::AddChild(std::string name) {
  return *_children.emplace_back(new SceneObject(_scene, this, std::move(name)));
}

// Searches depth first, so a match deep under an earlier child wins over a later direct child.
SceneObject* SceneObject::Find(std::string_view name) const {
  for (SceneObject* child : _children) {
    if (SceneObject* found = child->_name == name ? child : child->Find(name)) return found;
  }
  return nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
  if (!parent) parent = &_scene.Root();
  // The check comes before any change, so a refused move leaves the tree as it was.
  for (const SceneObject* above = parent; above; above = above->_parent) {
    if (above == this) throw std::logic_error("\"" + _name + "\" cannot be its own descendant");
  }
  // The world pose depends on the parent, so it has to be read before the parent is replaced.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = WorldScale();
  RemoveFirst(_parent->_children, this);
  _parent = parent;
  _parent->_children.push_back(this);
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    _scale = Unscale(scale, _parent->WorldScale());
  }
  // Setting the same flag again applies the new parent's activity to this branch.
  SetActive(_activeSelf);
}

int SceneObject::SiblingIndex() const { return IndexOf(_parent->_children, this); }

void SceneObject::SetSiblingIndex(int index) {
  std::vector<SceneObject*>& siblings = _parent->_children;
  RemoveFirst(siblings, this);
  // The index counts without this object: in A, B, C, moving A to 1 gives B, A, C.
  siblings.insert(siblings.begin() + std::clamp(index, 0, CountOf(siblings)), this);
}

void SceneObject::SetActive(bool active) {
  _activeSelf = active;
  // Under an inactive parent only the object's own flag changes, and it takes effect when the
  // parent is activated.
  if (_activeInHierarchy == (active && _parent->_activeInHierarchy)) return;
  // All flags first, so that each callback finds the whole branch in its new state.
  InheritActive();
  NotifyActive();
}

void SceneObject::Destroy() { _scene._doomed.emplace_back(*this); }

Matrix SceneObject::WorldMatrix() const {
  const Matrix local = PoseMatrix(_position, _rotation, _scale);
  return Parent() ? _parent->WorldMatrix() * local : local;
}

void SceneObject::LookAt(Vector3 point) {
  const Vector3 direction = Normalized(point - Position());
  if (direction != Vector3(0)) SetRotation(LookRotation(direction));
}

Vector3 SceneObject::TransformPoint(Vector3 local) const {
  return _parent ? _parent->TransformPoint(_position + _rotation * (_scale * local)) : local;
}

// Undoes TransformPoint from the outermost parent inward. For an unrotated object at x = 1 with
// scale 2 directly under the root, world x = 5 becomes (5 - 1) / 2 = 2.
Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
  if (!_parent) return world;
  return Unscale(glm::conjugate(_rotation) * (_parent->InverseTransformPoint(world) - _position), _scale);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  // On an inactive object the component stays disabled, and OnEnable waits until NotifyActive
  // reaches it.
  added._isEnabled = _activeInHierarchy;
  if (added._isEnabled) added.OnEnable();
}

void SceneObject::InheritActive() {
  _activeInHierarchy = _activeSelf && _parent->_activeInHierarchy;
  for (SceneObject* child : _children) {
    // A child switched off itself is already inactive with all below it, so its branch needs no
    // visit.
    if (child->_activeSelf) child->InheritActive();
  }
}

// The callbacks may add, move and switch objects, so these two walk by index and over copies.
void SceneObject::NotifyActive() {
  for (std::size_t i = 0; i < _components.size(); ++i) {
    Component& component = *_components[i];
    // Skips components already in the right state, such as one that an earlier callback attached
    // and Attach enabled.
    if (std::exchange(component._isEnabled, _activeInHierarchy) == _activeInHierarchy) continue;
    _activeInHierarchy ? component.OnEnable() : component.OnDisable();
  }
  for (SceneObject* child : std::vector(_children)) {
    if (child->_activeSelf) child->NotifyActive();
  }
}

void SceneObject::NotifyDestroy() {
  for (std::size_t i = 0; i < _components.size(); ++i) Guarded([&] { _components[i]->OnDestroy(); });
  for (SceneObject* child : std::vector(_children)) child->NotifyDestroy();
}

// The order matters: the branch is disabled first, then OnDestroy runs while every object is still
// linked, and only then is this object unlinked and deleted. Nothing may touch the object after
// the call.
void SceneObject::DestroyNow() {
  Guarded([this] { SetActive(false); });
  NotifyDestroy();
  RemoveFirst(_parent->_children, this);
  delete this;
}

}
