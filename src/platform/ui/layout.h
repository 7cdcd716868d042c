#pragma once

#include <vector>

#include "platform/ui/graphic.h"

inline namespace Platform {

/// Distances inwards from the four sides of a rectangle.
struct Insets {
  constexpr Insets(float all = 0) : Insets(all, all) {}
  constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
  constexpr Insets(float left, float top, float right, float bottom)
      : Left(left), Top(top), Right(right), Bottom(bottom) {}

  Vector2 Total() const { return {Left + Right, Top + Bottom}; }

  float Left, Top, Right, Bottom;
};

/// Places the children of its rectangle. It runs whenever the rectangle is drawn, hit or measured, and only then, so
/// nobody has to tell it of a change. An object has one at most.
class Layout : public RectComponent {
 public:
  virtual void Arrange() = 0;

 protected:
  explicit Layout(SceneObject& object) : RectComponent(object) { Transform().Attached.Layout = this; }

  /// The children that are switched on and take part.
  std::vector<RectTransform*> Entries() const;
  /// `corner` is the entry's upper left corner, measured right and down from the parent's.
  static void Put(RectTransform& entry, Vector2 corner, Vector2 size);
};

enum class EAlign { Start, Center, End };

struct ListFormat {
  EAxis Axis = EAxis::Vertical;
  float Spacing = 0;
  Insets Padding;
  /// Where the entries gather when there is room to spare; the start is the left or the top.
  EAlign Align = EAlign::Center;
  /// Entries take the list's whole breadth, in place of being centred in it.
  bool Stretches = false;
  /// Entries share the list's length equally.
  bool Shares = false;
  /// The list becomes as long as its entries.
  bool FitsContent = false;
};

/// Lines its children up in a row or a column. When they run over, the texts that size themselves give way.
class ListLayout final : public Layout {
 public:
  ListLayout(SceneObject& object, const ListFormat& format) : Layout(object), Format(format) {}

  void Arrange() override;

  ListFormat Format;
};

struct GridFormat {
  Vector2 CellSize{100, 100};
  Vector2 Spacing{0, 0};
  Insets Padding;
  /// 0 for as many as fit.
  int Columns = 0;
  /// Where the cells of a row that is not full gather, and where the rows do.
  EAlign RowAlign = EAlign::Center;
  EAlign VerticalAlign = EAlign::Center;
  /// The grid becomes as high as its rows.
  bool FitsContent = false;
};

/// Gives its children one size and sets them in centred rows, from the upper left.
class GridLayout final : public Layout {
 public:
  GridLayout(SceneObject& object, const GridFormat& format) : Layout(object), Format(format) {}

  Vector2 CellSize() const { return Format.CellSize; }
  void SetCellSize(Vector2 size) { Format.CellSize = size; }
  Vector2 Spacing() const { return Format.Spacing; }
  void SetSpacing(Vector2 spacing) { Format.Spacing = spacing; }

  void Arrange() override;

  GridFormat Format;
};

}
