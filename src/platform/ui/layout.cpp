/*
 * Computes where child rectangles go inside a parent, either along one axis or in a grid of cells.
 * Both Arrange methods collect the entries, work out sizes from padding and spacing, resize their
 * own rectangle if the format asks for it, and then place the entries through Put. The results
 * live in the rectangles themselves, so a later run starts from the sizes an earlier one left.
 */
#include "platform/ui/layout.h"

#include <algorithm>

inline namespace Platform {
namespace {

// Start, Center and End count as 0, 1 and 2, so 30 to spare leads by 0, 15 or 30.
float LeadOf(EAlign align, float spare) { return spare * static_cast<float>(align) / 2; }

// Three cells of 100 with 10 between them span 3 * 110 - 10 = 320. No cells would give minus one
// spacing, hence the floor.
float SpanOf(int count, float length, float spacing) { return std::max(count * (length + spacing) - spacing, 0.f); }

}

std::vector<RectTransform*> Layout::Entries() const {
  std::vector<RectTransform*> entries;
  entries.reserve(Object().Children().size());
  for (const SceneObject* child : Object().Children()) {
    RectTransform* entry = child->ActiveSelf() ? child->Get<RectTransform>() : nullptr;
    if (entry && !entry->IgnoresLayout()) entries.push_back(entry);
  }
  return entries;
}

void Layout::Put(RectTransform& entry, Vector2 corner, Vector2 size) {
  entry.SetAnchors({0, 1}, {0, 1});
  // y points up while `corner` counts down, hence the signs.
  entry.SetOffsets({corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y});
  // Exactly this size, not the difference of two corners, or an entry that is measured again would creep.
  entry.SetSizeDelta(size);
}

void ListLayout::Arrange() {
  const int along = static_cast<int>(Format.Axis);
  const int across = 1 - along;
  const std::vector<RectTransform*> entries = Entries();
  const float gaps = entries.empty() ? 0 : Format.Spacing * (entries.size() - 1);
  Vector2 room = Transform().Size() - Format.Padding.Total();

  std::vector<Vector2> sizes;
  std::vector<bool> givesWay;
  float length = gaps;
  float yielding = 0;
  for (RectTransform* entry : entries) {
    const Graphic* graphic = entry->Attached.Graphic;
    const std::optional<float> wish = graphic ? graphic->PreferredLength(Format.Axis, room[across]) : std::nullopt;
    Vector2 size = entry->Size();
    if (Format.Stretches || wish) size[across] = room[across];
    if (Format.Shares) {
      size[along] = (room[along] - gaps) / entries.size();
    } else if (wish) {
      size[along] = *wish;
      yielding += *wish;
    } else if (entry->Attached.Layout) {
      // A nested layout runs first, because it may resize its own rectangle, and the list must
      // count the size it ends with.
      Put(*entry, {0, 0}, size);
      entry->Attached.Layout->Arrange();
      size = entry->Size();
    }
    sizes.push_back(size);
    givesWay.push_back(wish && !Format.Shares);
    length += size[along];
  }

  if (Format.FitsContent) {
    room[along] = length;
    Transform().Resize(room + Format.Padding.Total());
  }
  // Only entries with a wish shrink, in proportion. Wishes of 60 and 40 beside a fixed 50, in room
  // for 120, leave an excess of 30 out of 100, so they become 42 and 28.
  const float excess = std::clamp(length - room[along], 0.f, yielding);
  Vector2 corner(Format.Padding.Left, Format.Padding.Top);
  const float side = corner[across];
  corner[along] += LeadOf(Format.Align, room[along] - length + excess);
  for (size_t i = 0; i < entries.size(); ++i) {
    if (givesWay[i] && excess > 0) sizes[i][along] *= 1 - excess / yielding;
    corner[across] = side + (room[across] - sizes[i][across]) / 2;
    Put(*entries[i], corner, sizes[i]);
    corner[along] += sizes[i][along] + Format.Spacing;
  }
}

void GridLayout::Arrange() {
  const std::vector<RectTransform*> entries = Entries();
  const int count = static_cast<int>(entries.size());
  const Vector2 cell = Format.CellSize;
  const Vector2 spacing = Format.Spacing;
  Vector2 room = Transform().Size() - Format.Padding.Total();

  constexpr float RoundingSlack = 0.01f;
  // The slack keeps a column that rounding would lose; the floor of 1 avoids dividing by zero.
  const int fitting = static_cast<int>((room.x + spacing.x + RoundingSlack) / std::max(cell.x + spacing.x, 1.f));
  const int columns = Format.Columns > 0 ? Format.Columns : std::max(fitting, 1);
  const Vector2 block(SpanOf(columns, cell.x, spacing.x), SpanOf((count + columns - 1) / columns, cell.y, spacing.y));
  if (Format.FitsContent) {
    room.y = block.y;
    Transform().Resize(room + Format.Padding.Total());
  }

  const Vector2 start(Format.Padding.Left + (room.x - block.x) / 2,
                      Format.Padding.Top + LeadOf(Format.VerticalAlign, room.y - block.y));
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const int inRow = std::min(count - row * columns, columns);
    const float lead = LeadOf(Format.RowAlign, block.x - SpanOf(inRow, cell.x, spacing.x));
    Put(*entries[i], start + Vector2(lead, 0) + Vector2(i % columns, row) * (cell + spacing), cell);
  }
}

}
