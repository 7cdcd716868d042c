#pragma once

#include <vector>

#include "platform/ui/button.h"

inline namespace Platform {

class ToggleGroup;

/// Is on or off, and changes at a tap. It starts off.
class Toggle final : public PointerTarget {
 public:
  explicit Toggle(SceneObject& object) : PointerTarget(object) {}

  Event<bool> OnValueChanged;

  bool IsOn() const { return _isOn; }
  /// Reports only a change. In a group, the toggle that goes off reports before the one that comes on.
  void SetIsOn(bool isOn);
  void SetIsOnWithoutNotify(bool isOn);

  /// The objects that are shown only while it is on, and only while it is off; either may be null.
  void SetMarks(SceneObject* on, SceneObject* off = nullptr);
  void JoinGroup(ToggleGroup& group);

 private:
  void Click(Vector2) override;
  void Change(bool isOn, bool notifies);
  void ShowMarks();

  bool _isOn = false;
  Handle<SceneObject> _onMark;
  Handle<SceneObject> _offMark;
  Handle<ToggleGroup> _group;
};

/// Keeps at most one of its toggles on. A tap on that one does not switch it off.
class ToggleGroup final : public Component {
 public:
  using Component::Component;

 private:
  friend class Toggle;

  std::vector<Handle<Toggle>> _toggles;
};

}
