/*
 * Makes the basic pieces of the windows: areas, pictures, texts, rows, grids and scrolling lists.
 * Nearly all of them add a named child through Area and attach a component to it. The widget
 * returned couples the object to be placed with the component to be used, and for Bar and
 * NumberDisc these belong to two different objects. Capitals is the one piece that goes on working
 * after the build, rewriting its text whenever that changes.
 */
#include "content/kit/elements.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/texts.h"

namespace Content::Kit {
namespace {

/// A last resort for outlandish numbers: the windows leave room enough for `SmallSize`.
constexpr float SmallestText = 20;
constexpr float IconToTextSize = 1.45f;

/// The tags stay as they are.
std::string InCapitals(std::string_view markup) {
  std::string capitals;
  // Ends for any input: a run never starts with the character it searches for, so it takes at
  // least one character, and without a match it takes all the rest.
  while (!markup.empty()) {
    const bool isTag = markup.front() == '<';
    // The closing bracket falls into the next run, where capitals do not alter it: "<b>Go</b>"
    // splits into "<b", ">Go", "</b" and ">", and becomes "<b>GO</b>".
    const std::string_view run = markup.substr(0, markup.find(isTag ? '>' : '<'));
    capitals += isTag ? std::string(run) : ToUpper(run);
    markup.remove_prefix(run.size());
  }
  return capitals;
}

/// Puts a text into capitals at the end of each frame, and before it is drawn in case it was written later still.
class Capitals final : public Layout {
 public:
  Capitals(SceneObject& object, Text& text) : Layout(object), _text(text) { UpdateEveryFrame(EFramePhase::Animation); }

  void Arrange() override { Update(); }

 private:
  void Update() override {
    // Compares with the last text written here, so the second call in a frame costs only a
    // comparison unless the text was changed in between.
    if (_text.Value() == _shown) return;
    _shown = InCapitals(_text.Value());
    _text.SetText(_shown);
  }

  Text& _text;
  std::string _shown;
};

}

// Names an object that already exists instead of adding one, which suits the root handed to a
// builder such as MissionCard.
Widget<RectTransform> Root(SceneObject& root, std::string name) {
  root.SetName(std::move(name));
  RectTransform& rect = RectTransform::Of(root);
  return {rect, rect};
}

Widget<RectTransform> Area(SceneObject& parent, std::string name) { return Root(parent.AddChild(""), std::move(name)); }

Widget<Image> Picture(SceneObject& parent, std::string name, Sprite sprite) {
  const Widget<Image> picture = Surface(parent, std::move(name), std::move(sprite));
  // Lets taps pass to whatever lies beneath, so decoration can cover a button. Surface leaves this
  // setting alone.
  picture->SetRaycastTarget(false);
  return picture;
}

Widget<Image> Surface(SceneObject& parent, std::string name, Sprite sprite) {
  return Attach<Image>(Area(parent, std::move(name)), std::move(sprite));
}

Widget<Image> Panel(SceneObject& parent, std::string name) { return Surface(parent, std::move(name), PanelSprite()); }

Widget<Image> Card(SceneObject& parent, std::string name, Gradient fill) {
  return Surface(parent, std::move(name), CardSprite(fill));
}

Widget<Image> Well(SceneObject& parent, std::string name) { return Surface(parent, std::move(name), WellSprite()); }

Widget<RectTransform> Cross(SceneObject& parent, std::string name, float size) {
  const auto cross = Area(parent, std::move(name)).Size(size);
  // The growth adds to length and thickness alike. For a size of 52 the white bars are 52 by 13.52
  // and the ink bars 60 by 21.52, which leaves a rim of 4.
  const auto addBars = [&](Color color, float growth) {
    const float thickness = size * 0.26f + growth;
    Picture(cross, "Bar", RoundedSprite(color, thickness * 0.4f)).Size(size + growth, thickness);
    Picture(cross, "Bar", RoundedSprite(color, thickness * 0.4f)).Size(thickness, size + growth);
  };
  // The ink goes first so that the white bars cover all but its rim.
  addBars(Ink, 8);
  addBars(TextWhite, 0);
  return cross;
}

Widget<Text> Label(SceneObject& parent, std::string name, std::string text, float size) {
  // A text may shrink to 20, but one that starts smaller, say at 16, has its own size as the
  // minimum, so the minimum never exceeds the size.
  const TextFormat format{.Size = size, .MinSize = std::min(size, SmallestText)};
  const auto label = Attach<Text>(Area(parent, std::move(name)), std::move(text), format);
  label->SetOutlineColor(Ink);
  label->SetSizesItself(true);
  return label;
}

Widget<Text> Caption(SceneObject& parent, std::string name, std::string key, float size) {
  const Widget<Text> label = Label(parent, std::move(name), "", size);
  label.Object().Add<LocalizedText>(*label, std::move(key));
  return label;
}

// The component lives on the plate and holds only a reference, so the text must not be destroyed
// before the plate.
void Capitalise(SceneObject& plate, Text& text) { plate.Add<Capitals>(text); }

// Throws if there is no object named "Label" or it carries no text, as with an IconButton made
// without a key.
Text& LabelOf(SceneObject& widget) {
  const SceneObject* label = widget.Find("Label");
  Text* text = label ? label->Get<Text>() : nullptr;
  if (!text) throw std::logic_error("\"" + widget.Name() + "\" has no label");
  return *text;
}

Widget<View<IconLabelParts>> IconLabel(SceneObject& parent, std::string name, Sprite icon, std::string text,
                                       float size) {
  // Gap and icon follow the text: at size 40 the gap is 10 and the icon 58.
  const auto row = Row(parent, std::move(name), size / 4);
  Image& picture = Picture(row, "Icon", std::move(icon)).Size(size * IconToTextSize);
  return Attach<View<IconLabelParts>>(row, IconLabelParts{picture, Label(row, "Label", std::move(text), size)});
}

Widget<Image> Bar(SceneObject& parent, std::string name, Gradient fill) {
  const auto track = Picture(parent, std::move(name), TrackSprite());
  // Placing the widget moves the track, while the image it gives access to is the fill. The inset
  // of 4 keeps the track's edge in sight.
  return {track, Picture(track, "Fill", BarSprite(fill)).Fill(4)};
}

Widget<Image> Badge(SceneObject& parent, std::string name) {
  // The negative offsets push the badge 12 past the parent's top right corner.
  const auto badge = Picture(parent, std::move(name), DiscSprite(Red)).Size(52).TopRight(-12, -12).Floating();
  Label(badge, "Mark", "!", 34);
  return badge;
}

Widget<Text> NumberDisc(SceneObject& parent, std::string name, float diameter, Gradient fill) {
  const auto disc = Picture(parent, std::move(name), DiscSprite(fill)).Size(diameter);
  // The disc is placed and the text is used. At a diameter of 100 the text has size 50 and keeps
  // 13 from either side.
  return {disc, Label(disc, "Label", "", diameter * 0.5f).Fill({diameter * 0.13f, 0})};
}

Widget<ListLayout> Row(SceneObject& parent, std::string name, float spacing) {
  return Attach<ListLayout>(Area(parent, std::move(name)), ListFormat{.Axis = EAxis::Horizontal, .Spacing = spacing});
}

Widget<ListLayout> Column(SceneObject& parent, std::string name, float spacing) {
  return Attach<ListLayout>(Area(parent, std::move(name)), ListFormat{.Axis = EAxis::Vertical, .Spacing = spacing});
}

Widget<GridLayout> Grid(SceneObject& parent, std::string name, Vector2 cell, Vector2 spacing) {
  return Attach<GridLayout>(Area(parent, std::move(name)), GridFormat{.CellSize = cell, .Spacing = spacing});
}

Widget<ScrollRect> ScrollList(SceneObject& parent, std::string name, float spacing, Insets padding) {
  const auto view = Attach<ScrollRect>(Area(parent, std::move(name)));
  // The layout sits on the content, so items must be added to Content() and not to the view.
  view->Content().Object().Add<ListLayout>(ListFormat{
      .Axis = EAxis::Vertical, .Spacing = spacing, .Padding = padding, .Stretches = true, .FitsContent = true});
  return view;
}

Widget<ScrollRect> ScrollGrid(SceneObject& parent, std::string name, Vector2 cell, Vector2 spacing, Insets padding) {
  const auto view = Attach<ScrollRect>(Area(parent, std::move(name)));
  // The cells keep the size they are given, so nothing is stretched as in ScrollList; here too the
  // items belong in the content.
  view->Content().Object().Add<GridLayout>(GridFormat{
      .CellSize = cell, .Spacing = spacing, .Padding = padding, .RowAlign = EAlign::Start, .FitsContent = true});
  return view;
}

}
