/*
 * Builds the panel and the scrolling item grid that hub screens share for their lower half.
 */
#include "content/hub_windows/drawer.h"

#include "content/hub_windows/hub_window.h"

namespace Content {

Kit::Widget<RectTransform> Drawer(SceneObject& area) {
  constexpr float Side = 20, Padding = 24;
  Kit::Panel(area, "Ground").Fill({Side, 0, Side, 0});
  // The bottom inset is 176 + 32 + 8 = 216, so that the last row ends 8 above even the raised tab.
  return Kit::Area(area, "Body").Fill({Side + Padding, Padding, Side + Padding, TabBarHeight + TabRise + 8});
}

ItemWellParts ItemWell(SceneObject& area) {
  // Five to a row.
  constexpr float CellSide = 174;
  const auto well = Kit::Well(area, "Well");
  const auto scroll = Kit::ScrollGrid(well, "Grid", Vector2(CellSide), Vector2(Kit::Gap), {Kit::Gap, 16}).Fill({0, 4});

  // Lies in the same well as the grid. Nothing here hides it, so the caller has to switch it.
  const auto empty = Kit::Column(well, "EmptyText", 8);
  Kit::Picture(empty, "Icon", Kit::Icon("light-backpack"_shape, Kit::Slate)).Size(168);
  Kit::Caption(empty, "Title", "UI/INVENTORY_EMPTY", Kit::ButtonSize).Size(880, 64);
  Kit::Caption(empty, "Hint", "UI/INVENTORY_EMPTY_HINT", 34).Size(880, 52).Tint(Kit::TextMuted);
  return {scroll->Content().Object(), empty};
}

}
