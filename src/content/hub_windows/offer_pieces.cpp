/*
 * Builds the tiles, the discount seal and the timer that an offer is shown with, leaving their
 * contents to be set later.
 */
#include "content/hub_windows/offer_pieces.h"

#include "content/cells/item_cell.h"

namespace Content {

std::vector<Common::Item::ItemView*> OfferTiles(SceneObject& area) {
  // The builder knows nothing of the offer's rewards, so it makes four tiles in any case: 4 * 188
  // + 3 * 28 = 836 units across.
  constexpr int MostRewards = 4;
  const auto row = Kit::Row(Kit::Well(area, "Well"), "Offers", 28);
  std::vector<Common::Item::ItemView*> tiles;
  for (int i = 0; i < MostRewards; ++i) {
    tiles.push_back(&row.Object().Instantiate(ItemCell));
    Kit::Root(tiles.back()->Object(), "Tile").Size(188);
  }
  return tiles;
}

// Pairs the seal, which the caller places, with the label that takes the text.
Kit::Widget<Text> OfferDiscount(SceneObject& parent) {
  const auto seal = Kit::Picture(parent, "Discount", Kit::DiscSprite(Kit::Red)).Size(168).Turned(12);
  return {seal, Kit::Label(seal, "Label", "", 52).Fill({14, 0})};
}

Kit::Widget<Text> OfferTimer(SceneObject& parent) {
  const auto pill = Kit::Picture(parent, "Timer", Kit::TrackSprite()).Size(470, 84);
  Kit::Picture(pill, "Icon", Kit::Icon("stopwatch"_shape, Kit::GoldIcon)).Size(64).Left(16);
  return {pill, Kit::Label(pill, "Label").Fill({88, 0, 24, 0})};
}

}
