#pragma once

#include "content/kit/theme.h"

/// The kit's pictures. Each call makes a new sprite, so keep one that is to be compared.
namespace Content::Kit {

Sprite Icon(IconShape shape, Gradient fill = SilverIcon);
/// `over` in the middle of `under`, at a part of its size: an icon on its frame.
Sprite Stacked(const Sprite& under, const Sprite& over, float scale = 0.76f);

Sprite SolidSprite(Color color = {});
/// A plain rounded box.
Sprite RoundedSprite(Color color, float radius = 24);
Sprite PanelSprite(Gradient fill = Navy, float radius = 36);
Sprite CardSprite(Gradient fill = Slate);
Sprite WellSprite(float radius = 24);
Sprite ButtonSprite(Gradient fill);
/// The lit square behind an item or a skill; the gradient is a rarity's or an element's.
Sprite FrameSprite(Gradient fill, float radius = 28);
/// The frame of a slot with nothing in it.
Sprite SocketSprite();
/// An outlined disc, or a pill where the rectangle is not square.
Sprite DiscSprite(Gradient fill);
Sprite TrackSprite();
Sprite BarSprite(Gradient fill);
Sprite GlowSprite(Color light);
Sprite RaysSprite(Color light);
Sprite VignetteSprite(Color edge);
Sprite BackdropSprite(Color middle = NightGlow, Color edge = Night);

}
