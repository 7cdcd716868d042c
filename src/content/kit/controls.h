#pragma once

#include "content/kit/elements.h"
#include "frame/switch/toggle_switch_view.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"

/// The widgets that the player operates. Each comes in a size that suits it.
namespace Content::Kit {

/// An invisible button: a whole card, the empty space around a pop-up.
Widget<Button> TapArea(SceneObject& parent, std::string name);
/// A coloured button with nothing on it yet. It sinks when pressed and is grey when disabled.
Widget<Button> BlankButton(SceneObject& parent, std::string name, Gradient fill);
/// The part of a coloured button above its lip, for whatever it is to show.
Widget<RectTransform> ButtonFace(SceneObject& button);
/// A button that shows the translation of a key.
Widget<Button> TextButton(SceneObject& parent, std::string name, Gradient fill, std::string key,
                          float size = ButtonSize);
/// A button whose text is set later, through `LabelOf`.
Widget<Button> LabelButton(SceneObject& parent, std::string name, Gradient fill, std::string text = "",
                           float size = ButtonSize);
/// A square button with an icon, and under it the translation of a key if one is given.
Widget<Button> IconButton(SceneObject& parent, std::string name, Sprite icon, Gradient fill = Navy,
                          std::string key = "");
/// The red cross.
Widget<Button> CloseButton(SceneObject& parent, std::string name = "CloseButton");

/// Turns a button's plate dark for as long as its price is marked as too high, since red cannot be read on a bright
/// one.
void DarkenWhileTooDear(Image& plate, const Text& price);

struct PriceButtonParts {
  Platform::Button& Button;
  Image& Icon;
  Text& Price;
};

/// A button with a currency's icon and a price.
Widget<View<PriceButtonParts>> PriceButton(SceneObject& parent, std::string name, Sprite currency,
                                           Gradient fill = Green);

/// A toggle that is lit while it is on. The tabs of one parent form a group.
Widget<Toggle> Tab(SceneObject& parent, std::string name, std::string key);
/// The sliding switch of the settings windows; its track turns green as the knob moves to the right.
Widget<Common::Switch::ToggleSwitchView> Switch(SceneObject& parent, std::string name);
Widget<InputField> TextField(SceneObject& parent, std::string name);

}
