#pragma once

#include <string>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/geometry.h"
#include "platform/core/lists.h"

inline namespace Platform {

NAMED_ENUM(EKey, Escape, Backspace, Return, R, H);

/// The pointer and the keys as they are in this frame. The device feeds it between frames.
class Input {
 public:
  /// In pixels of the `Screen`, from its lower left corner.
  Vector2 PointerPosition() const { return _position; }
  /// The button went down in this frame.
  bool PointerDown() const { return _isHeld && !_wasHeld; }
  bool PointerHeld() const { return _isHeld; }
  /// The button went up in this frame.
  bool PointerUp() const { return !_isHeld && _wasHeld; }
  /// Notches turned in this frame; positive away from the player.
  float Wheel() const { return _wheel; }
  /// The key went down in this frame.
  bool KeyDown(EKey key) const { return Contains(_keys, key); }
  const std::string& TypedText() const { return _typed; }

  void MovePointer(Vector2 position) { _position = position; }
  /// At most one change a frame is seen, so the device holds a second one back.
  void SetPointerHeld(bool isHeld) { _isHeld = isHeld; }
  void TurnWheel(float notches) { _wheel += notches; }
  void PressKey(EKey key) { _keys.push_back(key); }
  void Type(std::string_view text) { _typed += text; }

  void EndFrame() {
    _wasHeld = _isHeld;
    _wheel = 0;
    _keys.clear();
    _typed.clear();
  }

 private:
  Vector2 _position{0};
  bool _isHeld = false;
  bool _wasHeld = false;
  float _wheel = 0;
  std::vector<EKey> _keys;
  std::string _typed;
};

}
