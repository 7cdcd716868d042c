/*
 * Edits a string from polled input: a click gives focus, Update rebuilds the text from the keys,
 * and SetText stores, shows and reports it if it differs.
 */
#include "platform/ui/input_field.h"

#include "platform/core/texts.h"
#include "platform/scene/scene.h"

inline namespace Platform {

InputField::InputField(SceneObject& object, Text& label, SceneObject* placeholder)
    : PointerTarget(object), _label(label), _placeholder(placeholder) {
  Show();
  UpdateEveryFrame();
}

void InputField::SetText(std::string text) {
  if (text == _value) return;
  _value = text;
  Show();
  OnValueChanged.Raise(text);
}

void InputField::Click(Vector2) {
  _isFocused = true;
  Show();
}

void InputField::Update() {
  if (!_isFocused) return;
  const Input& input = Object().Scene().Input();
  std::u32string typed = DecodeUtf8(_value);
  if (input.KeyDown(EKey::Backspace) && !typed.empty()) typed.pop_back();
  typed += DecodeUtf8(input.TypedText());
  // The limit counts code points, so the cut never splits a character's UTF-8 bytes.
  SetText(EncodeUtf8(typed.substr(0, LongestText)));

  if (input.KeyDown(EKey::Return) || (input.PointerDown() && !IsPressed())) {
    _isFocused = false;
    Show();
    // Raises with a copy, so a handler may call SetText without altering its own argument.
    OnEndEdit.Raise(std::string(_value));
  }
}

void InputField::OnDisable() {
  _isFocused = false;
  _label.SetText(_value);
}

void InputField::Show() {
  _label.SetText(_isFocused ? _value + "|" : _value);
  if (_placeholder) _placeholder->SetActive(_value.empty() && !_isFocused);
}

}
