#include "content/cards/item_card_body.h"

#include "content/cells/hero_panel.h"
#include "content/cells/item_cell.h"

namespace Content {

Common::Inventory::ItemCardParts ItemCardBody(SceneObject& body) {
  constexpr float CellSide = 196;
  auto& cell = body.Instantiate(ItemCell);
  Kit::Root(cell.Object(), "ItemView").Size(CellSide).TopLeft();
  cell.SetupButtonInteractable(false);
  Text& name = Kit::Label(body, "ItemName", "", 56)
                   .Between({0, 1}, {1, 1}, {CellSide + Kit::Margin, 0, 0, -CellSide})
                   .AlignLeft()
                   .Wrapped();
  const auto stats = Kit::Area(body, "Stats").TopStrip(ItemCardBodyHeight - ItemStatsHeight, ItemStatsHeight);
  return {cell, name, ItemStats(stats)};
}

}
