#pragma once

#include <concepts>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/sprite_art.h"
#include "platform/ui/text.h"

namespace Content::Kit {

/// Pins a rectangle of its present size to a point of its parent. `inset` runs inwards from an edge, and right or up
/// from the middle.
void Pin(RectTransform& rect, Vector2 anchor, Vector2 inset);
/// Gives a rectangle a fixed size, where it is pinned or else in the middle of its parent.
void FixSize(RectTransform& rect, Vector2 size);
/// Stretches a rectangle between two anchors, less the insets.
void Stretch(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax, Insets insets);

/// What a builder returns: the new rectangle, to be placed by chained calls, and the part that makes it useful. It
/// converts to that part, to its rectangle and, to serve as a parent, to its object. Until it is placed or sized, a
/// widget without a size of its own fills its parent. Its pivot stays in the middle, so it scales about that.
template <class T>
class Widget {
 public:
  Widget(RectTransform& rect, T& part) : _rect(&rect), _part(&part) {}

  T* operator->() const { return _part; }
  T& operator*() const { return *_part; }
  operator T&() const requires(!std::same_as<T, RectTransform>) { return *_part; }
  operator RectTransform&() const { return *_rect; }
  operator SceneObject&() const { return Object(); }
  SceneObject& Object() const { return _rect->Object(); }
  RectTransform& Transform() const { return *_rect; }

  Widget Size(float side) const { return Size(side, side); }
  Widget Size(float width, float height) const {
    FixSize(*_rect, {width, height});
    if constexpr (std::same_as<T, Text>) _part->SetSizesItself(false);
    return *this;
  }

  /// Distances run inwards from the edges named, and otherwise right and up from the middle.
  Widget TopLeft(float x = 0, float y = 0) const { return At({0, 1}, {x, y}); }
  Widget Top(float x = 0, float y = 0) const { return At({0.5f, 1}, {x, y}); }
  Widget TopRight(float x = 0, float y = 0) const { return At({1, 1}, {x, y}); }
  Widget Left(float x = 0, float y = 0) const { return At({0, 0.5f}, {x, y}); }
  Widget Center(float x = 0, float y = 0) const { return At({0.5f, 0.5f}, {x, y}); }
  Widget Right(float x = 0, float y = 0) const { return At({1, 0.5f}, {x, y}); }
  Widget BottomLeft(float x = 0, float y = 0) const { return At({0, 0}, {x, y}); }
  Widget Bottom(float x = 0, float y = 0) const { return At({0.5f, 0}, {x, y}); }
  Widget BottomRight(float x = 0, float y = 0) const { return At({1, 0}, {x, y}); }

  /// The whole parent less the insets: one number, {sides, ends} or {left, top, right, bottom}.
  Widget Fill(Insets insets = {}) const { return Between({0, 0}, {1, 1}, insets); }
  /// Across the parent, `y` from its top or its bottom.
  Widget TopStrip(float y, float height, float sides = 0) const {
    return Between({0, 1}, {1, 1}, {sides, y, sides, -y - height});
  }
  Widget BottomStrip(float y, float height, float sides = 0) const {
    return Between({0, 0}, {1, 0}, {sides, -y - height, sides, y});
  }
  /// Between two points given as fractions of the parent, from its lower left corner.
  Widget Between(Vector2 anchorMin, Vector2 anchorMax, Insets insets = {}) const {
    Stretch(*_rect, anchorMin, anchorMax, insets);
    return *this;
  }

  Widget Hidden() const {
    Object().SetActive(false);
    return *this;
  }
  /// Anticlockwise.
  Widget Turned(float degrees) const {
    Object().SetLocalRotation(Euler({0, 0, degrees}));
    return *this;
  }
  /// Left out of the parent's row, column or grid.
  Widget Floating() const {
    _rect->SetIgnoresLayout(true);
    return *this;
  }
  /// Makes the whole widget a button that sinks when pressed.
  Widget<Button> Tappable() const {
    Button& button = Object().template Add<Button>();
    button.Sinks = true;
    return {*_rect, button};
  }

  Widget Tint(Color color) const requires std::derived_from<T, Graphic> {
    _part->SetColor(color);
    return *this;
  }
  Widget Filled(float amount, EFillMethod method = EFillMethod::FromLeft) const requires std::same_as<T, Image> {
    _part->SetFillAmount(amount);
    _part->SetFillMethod(method);
    return *this;
  }

  Widget Tint(Gradient letters) const requires std::same_as<T, Text> {
    _part->SetFootColor(letters.To);
    return Tint(letters.From);
  }
  Widget AlignLeft() const requires std::same_as<T, Text> { return With(&TextFormat::Align, ETextAlign::Left); }
  Widget AlignRight() const requires std::same_as<T, Text> { return With(&TextFormat::Align, ETextAlign::Right); }
  Widget AlignTop() const requires std::same_as<T, Text> { return With(&TextFormat::Anchor, ETextAnchor::Top); }
  Widget Wrapped() const requires std::same_as<T, Text> { return With(&TextFormat::Wraps, true); }

  /// The entries gather at the left or the top, or at the other end, and not in the middle.
  Widget Packed(EAlign align = EAlign::Start) const requires std::same_as<T, ListLayout> {
    _part->Format.Align = align;
    return *this;
  }
  /// The entries take the whole breadth.
  Widget Stretching() const requires std::same_as<T, ListLayout> {
    _part->Format.Stretches = true;
    return *this;
  }
  /// The entries fill it in equal shares.
  Widget Sharing() const requires std::same_as<T, ListLayout> {
    _part->Format.Shares = true;
    return Stretching();
  }
  Widget Padded(Insets padding) const requires std::derived_from<T, Layout> {
    _part->Format.Padding = padding;
    return *this;
  }
  /// As long as its entries, a grid as high as its rows.
  Widget Fitted() const requires std::derived_from<T, Layout> {
    _part->Format.FitsContent = true;
    return *this;
  }

 private:
  Widget At(Vector2 anchor, Vector2 inset) const {
    Pin(*_rect, anchor, inset);
    return *this;
  }

  template <class Field>
  Widget With(Field TextFormat::*field, Field value) const {
    TextFormat format = _part->Format();
    format.*field = value;
    _part->SetFormat(format);
    return *this;
  }

  RectTransform* _rect;
  T* _part;
};

/// Adds a component to a widget's or a template's object, to go on building with.
template <class T, class... Arguments>
Widget<T> Attach(SceneObject& object, Arguments&&... arguments) {
  RectTransform& rect = RectTransform::Of(object);
  return {rect, object.Add<T>(std::forward<Arguments>(arguments)...)};
}

}
