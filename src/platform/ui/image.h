#pragma once

#include <algorithm>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

inline namespace Platform {

/// Where the shown part of a partly filled image begins. The round ones start at twelve o'clock.
enum class EFillMethod { FromLeft, FromBottom, FromTop, Clockwise, Anticlockwise };

/// Shows a sprite in its rectangle, or nothing while it has none.
class Image final : public Graphic {
 public:
  explicit Image(SceneObject& object, Platform::Sprite sprite = nullptr)
      : Graphic(object, true), _sprite(std::move(sprite)) {}

  const Platform::Sprite& Sprite() const { return _sprite; }
  void SetSprite(Platform::Sprite sprite) { _sprite = std::move(sprite); }

  float FillAmount() const { return _fillAmount; }
  /// Clamped to 0..1; what is not a number counts as 0.
  void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }
  EFillMethod FillMethod() const { return _fillMethod; }
  void SetFillMethod(EFillMethod method) { _fillMethod = method; }

 private:
  Platform::Sprite _sprite;
  float _fillAmount = 1;
  EFillMethod _fillMethod = EFillMethod::FromLeft;
};

}
