#pragma once

#include <vector>

#include "content/kit/kit.h"
#include "progression/item/item_view.h"

// What the shop's offer panel and the offer's announcement are both made of.
namespace Content {

/// Fills `area` with a well of the tiles that an offer's rewards go on.
std::vector<Common::Item::ItemView*> OfferTiles(SceneObject& area);
/// A slanted red seal; the part is its text.
Kit::Widget<Text> OfferDiscount(SceneObject& parent);
/// A stopwatch and the time left on a dark pill; the part is the time.
Kit::Widget<Text> OfferTimer(SceneObject& parent);

}
