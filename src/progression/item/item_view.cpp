/*
 * Implements the cell as a thin layer over its scene parts: each setter writes straight to an
 * image, text, button or motion view, and the sprite getters read back from the images. The cell
 * keeps only references to these parts, so they must outlive it.
 */
#include "progression/item/item_view.h"

#include "frame/motion/motion_punch_view.h"
#include "frame/motion/motion_scale_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Common::Item::inline Views {

ItemView::ItemView(Platform::SceneObject& object, ItemCellParts parts) : Component(object), _parts(parts) {
  // The click is passed on through the cell's own event. `RemoveButtonListeners` clears that event
  // but not this link, so listeners added later still get clicks.
  _subscriptions += parts.Button.OnClick.Subscribe([this] { OnButtonClick.Raise(); });
}

void ItemView::SetupButtonInteractable(bool value) { _parts.Button.SetInteractable(value); }

void ItemView::SetupBackground(const Sprite& sprite) { _parts.Background.SetSprite(sprite); }

void ItemView::SetupIcon(const Sprite& sprite) { _parts.Icon.SetSprite(sprite); }

// Both branches become a std::string, so this calls the text overload and not itself: 12 shows
// "12" and 0 shows nothing.
void ItemView::SetupText(int count) { SetupText(count == 0 ? "" : std::to_string(count)); }

void ItemView::SetupText(const std::string& text) { _parts.Count.SetText(text); }

void ItemView::AnimatePunch() { _parts.PunchView.Punch(); }

void ItemView::AnimateScale() { _parts.ScaleView.Scale(); }

void ItemView::AnimateUnScale(float duration, Vector3 scale) { _parts.ScaleView.UnScale(duration, scale); }

void ItemView::SetupBackgroundColor(Color color) { _parts.Background.SetColor(color); }

void ItemView::SetupIconColor(Color color) { _parts.Icon.SetColor(color); }

void ItemView::SetupIconSize(Vector2 min, Vector2 max) { _parts.IconRect.SetOffsets(min, max); }

Sprite ItemView::IconSprite() const { return _parts.Icon.Sprite(); }

Sprite ItemView::BackgroundSprite() const { return _parts.Background.Sprite(); }

}
