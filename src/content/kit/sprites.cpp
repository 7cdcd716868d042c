/*
 * Turns theme colours and a few measures into art descriptions, from which MakeSprite builds the
 * sprites; Stacked alone combines two finished ones. What a recipe leaves out keeps the default of
 * its art type. Designated initialisers must stay in the order in which the art types declare
 * their fields.
 */
#include "content/kit/sprites.h"

namespace Content::Kit {

Sprite Icon(IconShape shape, Gradient fill) {
  return MakeSprite(IconArt{.Shape = shape, .Fill = fill, .OutlineColor = Ink, .Outline = 0.032f});
}

Sprite Stacked(const Sprite& under, const Sprite& over, float scale) {
  // Only the base art of `under` is taken, so anything stacked on it earlier is dropped. `under`
  // must not be null, since it is dereferenced.
  return std::make_shared<const SpriteArt>(SpriteArt{under->Art, over, scale});
}

Sprite SolidSprite(Color color) { return RoundedSprite(color, 0); }

Sprite RoundedSprite(Color color, float radius) { return MakeSprite(BoxArt{.Fill = {color, color}, .Radius = radius}); }

Sprite PanelSprite(Gradient fill, float radius) {
  return MakeSprite(
      BoxArt{.Fill = fill, .Radius = radius, .Outline = 6, .OutlineColor = EdgeColor, .TopEdge = 4, .Shadow = 14});
}

Sprite CardSprite(Gradient fill) {
  return MakeSprite(
      BoxArt{.Fill = fill, .Radius = 28, .Outline = 4, .OutlineColor = EdgeColor, .TopEdge = 3, .Shadow = 6});
}

Sprite WellSprite(float radius) {
  return MakeSprite(BoxArt{.Fill = {WellColor, WellColor}, .Radius = radius, .InnerShadow = 8});
}

Sprite ButtonSprite(Gradient fill) {
  return MakeSprite(BoxArt{
      .Fill = fill, .Radius = 32, .Outline = 6, .OutlineColor = EdgeColor, .TopEdge = 6, .Lip = 12, .Shadow = 8});
}

Sprite FrameSprite(Gradient fill, float radius) {
  return MakeSprite(BoxArt{.Fill = fill,
                           .Radius = radius,
                           .Outline = 5,
                           .OutlineColor = EdgeColor,
                           .TopEdge = 3,
                           .Shadow = 5,
                           .IsRadial = true});
}

// An ordinary frame in dark colours, so it keeps the outline and default radius of the filled
// ones.
Sprite SocketSprite() { return FrameSprite({Rgb(0x20254a), WellColor}); }

Sprite DiscSprite(Gradient fill) {
  return MakeSprite(
      BoxArt{.Fill = fill, .Radius = BoxArt::Round, .Outline = 5, .OutlineColor = EdgeColor, .TopEdge = 3});
}

Sprite TrackSprite() {
  return MakeSprite(BoxArt{.Fill = {WellColor, WellColor}, .Radius = 24, .Outline = 4, .OutlineColor = EdgeColor});
}

// The radius is the track's 24 less its outline of 4, so the curves stay parallel when the bar is
// inset by 4.
Sprite BarSprite(Gradient fill) { return MakeSprite(BoxArt{.Fill = fill, .Radius = 20, .TopEdge = 4}); }

Sprite GlowSprite(Color light) { return MakeSprite(GlowArt{light}); }

Sprite RaysSprite(Color light) { return MakeSprite(GlowArt{.Light = light, .Rays = 12}); }

Sprite VignetteSprite(Color edge) { return MakeSprite(VignetteArt{edge}); }

// With a radial fill the first colour lies in the middle.
Sprite BackdropSprite(Color middle, Color edge) { return MakeSprite(BoxArt{.Fill = {middle, edge}, .IsRadial = true}); }

}
