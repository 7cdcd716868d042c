/*
 * Builds the widgets that the player operates. Most buttons start from BlankButton, which makes
 * the plate, and put their content on the area that ButtonFace marks out. The sizes set here are
 * defaults, which a caller can replace by calling Size again, as CloseButton does. The price
 * button and the switch also keep a look up to date through a callback given to Animate.
 */
#include "content/kit/controls.h"

#include "content/kit/ornaments.h"

namespace Content::Kit {
namespace {

constexpr float ButtonWidth = 440;
constexpr float ButtonHeight = 136;
constexpr float SquareButtonSide = 112;

}

Widget<Button> TapArea(SceneObject& parent, std::string name) { return Attach<Button>(Area(parent, std::move(name))); }

Widget<Button> BlankButton(SceneObject& parent, std::string name, Gradient fill) {
  // Surface is needed here because a Picture would let the taps through.
  const auto button = Surface(parent, std::move(name), ButtonSprite(fill)).Size(ButtonWidth, ButtonHeight).Tappable();
  button->GreysOut = true;
  return button;
}

// The larger inset at the bottom leaves out the lip. On a plate of 440 by 136 the face is 392 by
// 112 and its middle lies 4 above the plate's.
Widget<RectTransform> ButtonFace(SceneObject& button) { return Area(button, "Face").Fill({24, 8, 24, 16}); }

Widget<Button> TextButton(SceneObject& parent, std::string name, Gradient fill, std::string key, float size) {
  const auto button = BlankButton(parent, std::move(name), fill);
  Caption(ButtonFace(button), "Label", std::move(key), size).Wrapped();
  return button;
}

Widget<Button> LabelButton(SceneObject& parent, std::string name, Gradient fill, std::string text, float size) {
  const auto button = BlankButton(parent, std::move(name), fill);
  // LabelOf searches for this very name and throws without it.
  Label(ButtonFace(button), "Label", std::move(text), size).Wrapped();
  return button;
}

Widget<Button> IconButton(SceneObject& parent, std::string name, Sprite icon, Gradient fill, std::string key) {
  const auto button = Surface(parent, std::move(name), PanelSprite(fill, 30)).Size(SquareButtonSide).Tappable();
  button->GreysOut = true;
  // Anchored by fractions, so the icon keeps to 0.84 - 0.16 = 68% of each side when a caller
  // resizes the button.
  Picture(button, "Icon", std::move(icon)).Between({0.16f, 0.16f}, {0.84f, 0.84f});
  if (!key.empty()) Caption(button, "Label", std::move(key), SmallSize).BottomStrip(-18, 40, -20);
  return button;
}

Widget<Button> CloseButton(SceneObject& parent, std::string name) {
  const auto button = BlankButton(parent, std::move(name), Red).Size(100);
  // An upright cross turned by 45 degrees, and raised by 4 to sit in the middle of the face.
  Cross(button, "Cross", 52).Center(0, 4).Turned(45);
  return button;
}

void DarkenWhileTooDear(Image& plate, const Text& price) {
  // Remembers the plate's sprite as it is now, so it must have its bright look before this call.
  // The callback holds references, so the price must live as long as the plate is animated.
  Animate(plate.Object(), [&plate, &price, bright = plate.Sprite(), dark = ButtonSprite(Dusk)](float) {
    // A price is marked by its colour or by a tag at the very start: a white "<color=red>500"
    // counts, a white "500 <color=red>" does not.
    const bool isMarked = price.Color() != TextWhite || price.Value().starts_with("<color=red>");
    plate.SetSprite(isMarked ? dark : bright);
  });
}

Widget<View<PriceButtonParts>> PriceButton(SceneObject& parent, std::string name, Sprite currency, Gradient fill) {
  const auto button = BlankButton(parent, std::move(name), fill);
  const auto price = IconLabel(ButtonFace(button), "Price", std::move(currency), "", ButtonSize);
  DarkenWhileTooDear(*button.Object().Get<Image>(), price->Label);
  return Attach<View<PriceButtonParts>>(button, PriceButtonParts{button, price->Icon, price->Label});
}

Widget<Toggle> Tab(SceneObject& parent, std::string name, std::string key) {
  // The first tab finds no group on the parent and adds one; later tabs find and join it.
  ToggleGroup* group = parent.Get<ToggleGroup>();
  const auto tab = Attach<Toggle>(Area(parent, std::move(name))).Size(300, TapSize);
  tab->Sinks = true;
  tab->JoinGroup(group ? *group : parent.Add<ToggleGroup>());
  // Made before the lit plate and the caption, so that it lies beneath both.
  SceneObject& off = Picture(tab, "Off", ButtonSprite(Navy));
  tab->SetMarks(&Picture(tab, "On", ButtonSprite(Blue)).Object(), &off);
  Caption(ButtonFace(tab), "Label", std::move(key));
  return tab;
}

Widget<Common::Switch::ToggleSwitchView> Switch(SceneObject& parent, std::string name) {
  constexpr float TrackWidth = 176, KnobSide = 88;
  // 176 - 88 = 88, so the knob moves between -44 and 44 around the middle of the track.
  constexpr float Travel = TrackWidth - KnobSide;
  const auto button = TapArea(parent, std::move(name)).Size(TrackWidth + Gap, TapSize);
  const auto track = Picture(button, "Track", DiscSprite({WellColor, WellColor})).Size(TrackWidth, 72);
  Image& light = Picture(track, "Light", DiscSprite(Green));
  RectTransform& knob = Picture(track, "Knob", DiscSprite(SilverIcon)).Size(KnobSide).Center(-Travel / 2, 0);
  Animate(light.Object(),
          [&light, &knob](float) { light.SetColor(Color{}.WithAlpha(knob.AnchoredPosition().x / Travel + 0.5f)); });
  return Attach<Common::Switch::ToggleSwitchView>(button, Common::Switch::ToggleSwitchParts{button, knob, track});
}

Widget<InputField> TextField(SceneObject& parent, std::string name) {
  const auto field = Surface(parent, std::move(name), TrackSprite()).Size(ButtonWidth, TapSize);
  return Attach<InputField>(field, *Label(field, "Label").Fill({24, 0}).AlignLeft(), nullptr);
}

}
