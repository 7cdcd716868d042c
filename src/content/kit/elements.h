#pragma once

#include <string>

#include "content/kit/sprites.h"
#include "content/kit/widget.h"
#include "platform/ui/scroll_rect.h"

/// The widgets that show or hold something. Each builder adds a named child to `parent`.
namespace Content::Kit {

/// Names the fresh object of a template and gives it a rectangle.
Widget<RectTransform> Root(SceneObject& root, std::string name);
/// An invisible rectangle.
Widget<RectTransform> Area(SceneObject& parent, std::string name);

/// An image that the pointer passes through.
Widget<Image> Picture(SceneObject& parent, std::string name, Sprite sprite = nullptr);
/// An image that stops the pointer.
Widget<Image> Surface(SceneObject& parent, std::string name, Sprite sprite);
Widget<Image> Panel(SceneObject& parent, std::string name);
/// A lighter tile on a panel or in a well.
Widget<Image> Card(SceneObject& parent, std::string name, Gradient fill = Slate);
Widget<Image> Well(SceneObject& parent, std::string name);
/// A white cross of two bars: a plus, or turned by 45 degrees the mark of closing.
Widget<RectTransform> Cross(SceneObject& parent, std::string name, float size);

/// One line that shrinks to fit. In a row or a column it takes the room it needs, unless it is given a size.
Widget<Text> Label(SceneObject& parent, std::string name, std::string text = "", float size = BodySize);
/// A label that shows the translation of a key.
Widget<Text> Caption(SceneObject& parent, std::string name, std::string key, float size = BodySize);
/// Keeps the text on a plate in capitals, whatever is written into it. It takes the place of a layout on the plate.
void Capitalise(SceneObject& plate, Text& text);
/// The text that a builder put on a button, a ribbon or a disc.
Text& LabelOf(SceneObject& widget);

struct IconLabelParts {
  Image& Icon;
  Text& Label;
};

/// An icon and a text side by side, centred: a price, a reward, a parameter.
Widget<View<IconLabelParts>> IconLabel(SceneObject& parent, std::string name, Sprite icon, std::string text = "",
                                       float size = BodySize);

/// A track whose part is the image to fill. Children added to it, such as a label, lie over the fill.
Widget<Image> Bar(SceneObject& parent, std::string name, Gradient fill = Blue);
/// A red "!" on the upper right corner of its parent.
Widget<Image> Badge(SceneObject& parent, std::string name);
/// A disc with a number on it, such as a level; the part is the text.
Widget<Text> NumberDisc(SceneObject& parent, std::string name, float diameter, Gradient fill = Blue);

Widget<ListLayout> Row(SceneObject& parent, std::string name, float spacing = Gap);
Widget<ListLayout> Column(SceneObject& parent, std::string name, float spacing = Gap);
/// As many cells to a row as fit, all centred.
Widget<GridLayout> Grid(SceneObject& parent, std::string name, Vector2 cell, Vector2 spacing = {Gap, Gap});

/// Scroll views; the entries go under `->Content()`. A list gives them its breadth and leaves them their length.
Widget<ScrollRect> ScrollList(SceneObject& parent, std::string name, float spacing = Gap, Insets padding = Gap);
Widget<ScrollRect> ScrollGrid(SceneObject& parent, std::string name, Vector2 cell, Vector2 spacing = {Gap, Gap},
                              Insets padding = Gap);

}
