/*
 * Goes through a fixed key table on each update and raises the matching button for each pressed
 * key, so one update can raise several, in table order.
 */
#include "battle/input_player/input_controller.h"

namespace Game::InputPlayer::inline Controllers {
namespace {

struct KeyBinding {
  EKey Key;
  EInputButton Button;
  bool IsForDevelopers;
};

constexpr KeyBinding KeyBindings[] = {
    {EKey::Backspace, EInputButton::TestSpendHp, true},
    {EKey::Escape, EInputButton::Pause, false},
    {EKey::R, EInputButton::AddResource, true},
    {EKey::H, EInputButton::AddHp, true},
};

}

void InputController::Update(float) {
  for (const KeyBinding& binding : KeyBindings) {
    // Read at every update, so developer keys follow the setting as it changes.
    if (binding.IsForDevelopers && !_debug.IsEnableDebug) continue;
    if (_input.KeyDown(binding.Key)) OnButtonClicked.Raise(binding.Button);
  }
}

}
