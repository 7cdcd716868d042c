/*
 * Turns insets and sizes into anchors and offsets. FixSize calls Pin for a stretched rectangle,
 * because a size delta equals the size only when both anchors coincide.
 */
#include "content/kit/widget.h"

namespace Content::Kit {

void Pin(RectTransform& rect, Vector2 anchor, Vector2 inset) {
  const Vector2 size = rect.Size();
  const Vector2 inwards(anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1);
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  // Anchor 1, pivot 0.5, size 100, inset 10: -10 - 50 = -60, which puts the far edge at -10.
  rect.SetAnchoredPosition(inset * inwards + (rect.Pivot() - anchor) * size);
}

void FixSize(RectTransform& rect, Vector2 size) {
  if (rect.AnchorMin() != rect.AnchorMax()) Pin(rect, {0.5f, 0.5f}, {0, 0});
  rect.Resize(size);
  rect.SetSizeDelta(size);
}

void Stretch(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax, Insets insets) {
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetOffsets({insets.Left, insets.Bottom}, {-insets.Right, -insets.Top});
}

}
