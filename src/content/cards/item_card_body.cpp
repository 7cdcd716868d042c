/*
 * Fills the body of an item's card: its cell at the top left, the name beside it, and the stat
 * lines with a note beneath. The parts are returned by value, for the caller to pass on to its
 * view.
 */
#include "content/cards/item_card_body.h"

#include "content/cells/hero_panel.h"
#include "content/cells/item_cell.h"

namespace Content {

Common::Inventory::ItemCardParts ItemCardBody(SceneObject& body) {
  constexpr float CellSide = 196;
  auto& cell = body.Instantiate(ItemCell);
  Kit::Root(cell.Object(), "ItemView").Size(CellSide).TopLeft();
  // The cell only shows the item here, so a press on it must do nothing.
  cell.SetupButtonInteractable(false);
  // Starts a margin to the right of the cell and is as high as the cell, 196.
  Text& name = Kit::Label(body, "ItemName", "", 56)
                   .Between({0, 1}, {1, 1}, {CellSide + Kit::Margin, 0, 0, -CellSide})
                   .AlignLeft()
                   .Wrapped();
  constexpr float NoteHeight = 52;
  // Placed by the total height less its own, so that the stats end exactly where the body does.
  const auto stats = Kit::Area(body, "Stats").TopStrip(ItemCardBodyHeight - ItemStatsHeight, ItemStatsHeight);
  // The note's height is passed on so that the lines can leave room for it.
  std::vector<Common::Inventory::InventoryStatsView*> lines = ItemStats(stats, NoteHeight);
  Text& note = Kit::Caption(stats, "ShareNote", "UI/ITEM_PERCENT_NOTE", Kit::SmallSize)
                   .BottomStrip(Kit::Margin / 2, NoteHeight, Kit::Margin)
                   .Tint(Kit::TextMuted);
  return {cell, name, std::move(lines), &note};
}

}
