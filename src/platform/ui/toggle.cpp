/*
 * Switches a toggle and its marks, then puts out the others in its group, and raises the change
 * event last, after theirs.
 */
#include "platform/ui/toggle.h"

inline namespace Platform {

void Toggle::SetIsOn(bool isOn) { Change(isOn, true); }

void Toggle::SetIsOnWithoutNotify(bool isOn) { Change(isOn, false); }

void Toggle::SetMarks(SceneObject* on, SceneObject* off) {
  _onMark = on;
  _offMark = off;
  ShowMarks();
}

void Toggle::JoinGroup(ToggleGroup& group) {
  _group = group;
  group._toggles.emplace_back(*this);
}

void Toggle::Click(Vector2) { SetIsOn(_group || !_isOn); }

void Toggle::Change(bool isOn, bool notifies) {
  if (isOn == _isOn) return;
  _isOn = isOn;
  ShowMarks();
  if (isOn && _group) {
    // Walks a copy, because a listener raised in the loop may add a toggle to the group's list.
    for (const Handle<Toggle>& other : std::vector(_group->_toggles)) {
      if (other && other.Get() != this) other->Change(false, notifies);
    }
  }
  if (notifies) OnValueChanged.Raise(isOn);
}

void Toggle::ShowMarks() {
  if (_onMark) _onMark->SetActive(_isOn);
  if (_offMark) _offMark->SetActive(!_isOn);
}

}
