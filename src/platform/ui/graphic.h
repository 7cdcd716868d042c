#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/ui/rect_transform.h"

inline namespace Platform {

enum class EAxis { Horizontal, Vertical };

/// What a rectangle shows: an image or a text. An object has one at most.
class Graphic : public RectComponent {
 public:
  /// Multiplies whatever is drawn.
  Platform::Color Color() const { return _color; }
  void SetColor(Platform::Color color) { _color = color; }
  /// A disabled graphic is neither drawn nor hit; the object's children still are.
  bool Enabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }
  /// Whether it keeps the pointer from what lies beneath.
  bool RaycastTarget() const { return _isRaycastTarget; }
  void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }

  /// The length it asks of a list that runs along `axis` and is `breadth` across, if it has a wish.
  virtual std::optional<float> PreferredLength(EAxis /*axis*/, float /*breadth*/) const { return std::nullopt; }

 protected:
  Graphic(SceneObject& object, bool isRaycastTarget) : RectComponent(object), _isRaycastTarget(isRaycastTarget) {
    Transform().Attached.Graphic = this;
  }

 private:
  Platform::Color _color;
  bool _isEnabled = true;
  bool _isRaycastTarget;
};

}
