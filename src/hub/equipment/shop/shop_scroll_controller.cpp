#include "hub/equipment/shop/shop_scroll_controller.h"

#include "platform/core/lists.h"
#include "platform/core/numbers.h"

namespace Meta::Shop::inline Controllers {
namespace {

/// In lengths of the whole list a second.
constexpr float GlideSpeed = 2;
constexpr float ArrivalDistance = 0.05f;

/// An estimate from the section's rank alone, drawn toward the nearer end of the list.
float SectionPosition(int index, int sections) {
  const float count = static_cast<float>(sections);
  const float position = 1 - static_cast<float>(index) / count;
  if (position > 0.5f) return position + 0.15f;
  return position > 0.4f ? position - 0.1f : position - 1 / count;
}

}

void ShopScrollController::ScrollTo(EShopElement shopElement) {
  const int sections = CountOf(_view.ScrollRect.Content().Object().Children());
  // The list stops at its ends, so a target beyond them would never be reached.
  StartGlide(Clamp01(SectionPosition(_view.Elements.At(shopElement)->SiblingIndex(), sections)), false);
}

void ShopScrollController::Update(float) {
  if (_yieldsToTap && _input.PointerDown() && _view.Object().ActiveSelf()) _glide.Stop();
}

void ShopScrollController::StartGlide(float target, bool yieldsToTap) {
  // Two glides in opposite directions would hold the list in place for ever.
  _glide.Stop();
  _yieldsToTap = yieldsToTap;
  _routines.StartRoutine(_glide, Glide(target));
}

Routine ShopScrollController::Glide(float target) {
  ScrollRect& list = _view.ScrollRect;
  const float direction = list.VerticalNormalizedPosition() > target ? -1 : 1;
  while ((target - list.VerticalNormalizedPosition()) * direction > ArrivalDistance) {
    list.SetVerticalNormalizedPosition(list.VerticalNormalizedPosition() + direction * GlideSpeed * _time.DeltaTime());
    co_await NextFrame{};
  }
  list.SetVerticalNormalizedPosition(target);
}

}
