#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/text.h"

inline namespace Platform {

/// One line that the player types into. A tap starts the editing; Return or a press elsewhere ends it.
class InputField final : public PointerTarget {
 public:
  static constexpr size_t LongestText = 32;

  /// `label` shows the text; `placeholder`, which may be null, is shown while there is none.
  InputField(SceneObject& object, Text& label, SceneObject* placeholder = nullptr);

  Event<const std::string&> OnValueChanged;
  Event<const std::string&> OnEndEdit;

  const std::string& Value() const { return _value; }
  /// Reports a change just as typing does.
  void SetText(std::string text);

 private:
  void Click(Vector2) override;
  void Update() override;
  void OnDisable() override;
  void Show();

  Text& _label;
  Handle<SceneObject> _placeholder;
  std::string _value;
  bool _isFocused = false;
};

}
