/*
 * Builds the shop: a scrolling list with the offer on top, then shelves of loot boxes, gold and
 * gems, under a fixed header with the currency bar. ShopParts is the state that ties it together:
 * it starts with the list and the offer, Shelf records each section in it, and the cards are added
 * to its lists as they are made. It is moved into the canvas view at the very end, so it has to be
 * complete by then.
 */
#include "content/hub_windows/shop_window.h"

#include "content/cards/reward_well.h"
#include "content/cards/shop_card.h"
#include "content/hub_windows/currency_bar.h"
#include "content/hub_windows/hub_window.h"
#include "content/hub_windows/offer_pieces.h"
#include "content/icons/reward_icons.h"

namespace Content {

using Common::Currency::ECurrencyType;
using Meta::Shop::EShopElement;
using Meta::Shop::ItemShopView;
using Meta::Shop::ShopParts;

namespace {

constexpr float ShelfHeadHeight = 124;
constexpr float ShelfPadding = 28;
constexpr Vector2 PackCardSize{304, 440};
// Wide enough for two to a row, while the narrower pack cards go three to a row.
constexpr Vector2 BoxCardSize{466, 420};

// The offer has its own layout, so it does not go through Shelf, and ShopWindow enters it in the
// elements itself.
Meta::Shop::OfferView& OfferPanel(SceneObject& list) {
  const auto section = Kit::Area(list, EnumName(EShopElement::Offer)).Size(0, 572);
  const auto panel =
      Kit::Surface(section, "Panel", Kit::PanelSprite({Rgb(0x8a4fd8), Rgb(0x4a2a96)})).Fill({0, 12, 0, 0});
  Text& name = Kit::Label(panel, "OfferName", "", Kit::HeadingSize)
                   .Between({0, 1}, {1, 1}, {40, 20, 220, -112})
                   .AlignLeft()
                   .Tint(Kit::GoldIcon);
  // The panel is 572 - 12 = 560 high. The tiles end at 128 + 248 = 376 and the button starts at
  // 560 - 28 - 128 = 404, which leaves 28 between them.
  auto tiles = OfferTiles(Kit::Area(panel, "Rewards").TopStrip(128, 248, ShelfPadding));
  Text& discount = OfferDiscount(panel).TopRight(20, -12);
  // The timer is 84 high and 50 up, the button 128 high and 28 up, so both are centred 92 units
  // above the panel's bottom.
  Text& timer = OfferTimer(panel).BottomLeft(ShelfPadding, 50);
  Button& buy = Kit::TextButton(panel, "BuyButton", Kit::Green, "UI/CLAIM")
                    .Size(440, 128)
                    .BottomRight(ShelfPadding, ShelfPadding);
  return Kit::Attach<Meta::Shop::OfferView>(
      section, Meta::Shop::OfferParts{name, discount, timer, buy, RewardNamePopup(panel, 90), std::move(tiles)});
}

/// Adds a titled section to the shop's list, and returns the parent of its cards.
SceneObject& Shelf(ShopParts& shop, EShopElement element, std::string titleKey, Gradient titleFill, Vector2 card,
                   int rows) {
  // Each row brings a gap with it and the last one is taken off again. One row of packs gives 124
  // + 440 + 28 = 592; two rows of boxes give 124 + 840 + 28 = 992 plus one gap.
  const float height = ShelfHeadHeight + rows * (card.y + Kit::Gap) - Kit::Gap + ShelfPadding;
  const auto section = Kit::Area(shop.ScrollRect.Content().Object(), EnumName(element)).Size(0, height);
  Kit::Panel(section, "Panel").Fill({0, 48, 0, 0});
  const auto title = Kit::Ribbon(section, "Title", std::move(titleKey), titleFill).Size(560, 108).Top();
  // Keyed by element, so a second shelf for the same element would replace the first one's entry.
  shop.Elements[element] = &section.Object();
  shop.PunchViews.push_back(&Kit::Punchable(title, 0.08f));
  return Kit::Grid(section, "Cards", card).Fill({ShelfPadding, ShelfHeadHeight, ShelfPadding, ShelfPadding});
}

/// A box has no amount, so its picture takes that room too.
ItemShopView* BoxCard(SceneObject& shelf, int rank) {
  const auto card = ShopCard(shelf, std::to_string(rank), nullptr, CurrencyIcon(ECurrencyType::Hard));
  // The icon's parent is stretched rather than the icon, so the card's icon must have a parent
  // object.
  SceneObject& picture = *card->Icon.Object().Parent();
  Kit::Stretch(RectTransform::Of(picture), {0, 0}, {1, 1}, {0, 84, 0, 112});
  picture.SetLocalScale(Vector3(1.25f));
  // This is a copy, so the label changes only once SetFormat hands it back.
  TextFormat name = card->ItemName.Format();
  name.Size = 40;
  card->ItemName.SetFormat(name);
  // The widget is local to this function; the pointer is to the view on the card, which stays in
  // the shelf.
  return &*card;
}

// Rank 0 gets the bag, rank 1 the pouch, and any other rank the stack.
Sprite GoldPackIcon(int rank) {
  if (rank == 0) return Kit::Icon("swap-bag"_shape, Kit::GoldIcon);
  return Kit::Icon(rank == 1 ? "pouch-with-beads"_shape : "gold-stack"_shape, Kit::GoldIcon);
}

}

Meta::Shop::ShopCanvasView& ShopWindow(SceneObject& root) {
  // These must agree with the row counts given to Shelf below: four boxes at two to a row need 2
  // rows, three packs need 1.
  constexpr int Boxes = 4, Packs = 3;
  const auto placement = HubWindow(root, Meta::UI::EUIMetaWindow::Shop);
  Kit::Backdrop(root);
  ScrollRect& list = Kit::ScrollList(root, "List", 28, {Kit::Margin, 24, Kit::Margin, TabRise + Kit::Gap})
                         .Fill({0, CurrencyBarHeight, 0, TabBarHeight});
  Meta::Shop::OfferView& offer = OfferPanel(list.Content().Object());
  // The empty lists are filled below, by Shelf and by the loops that add the cards.
  ShopParts shop{list, {{EShopElement::Offer, &offer.Object()}}, offer, {}, {}, {}, {}};

  SceneObject& boxes = Shelf(shop, EShopElement::LootBox, "UI/SHOP_CHESTS", Kit::Red, BoxCardSize, 2);
  for (int rank = 0; rank < Boxes; ++rank) shop.LootBoxes.push_back(BoxCard(boxes, rank));

  SceneObject& gold = Shelf(shop, EShopElement::Soft, "Currencies/Soft", Kit::Gold, PackCardSize, 1);
  // Last: a player who is short of gems is sent to the end of the list.
  SceneObject& gems = Shelf(shop, EShopElement::Hard, "Currencies/Hard", Kit::Blue, PackCardSize, 1);
  for (int rank = 0; rank < Packs; ++rank) {
    // The rank names the card in both shelves; the names can repeat because the cards have
    // different parents.
    const std::string name = std::to_string(rank);
    shop.SoftCurrencies.push_back(&*ShopCard(gold, name, GoldPackIcon(rank), CurrencyIcon(ECurrencyType::Hard)));
    // No price icon is passed here, whereas the gold packs show the gem icon because they are paid
    // for in gems.
    shop.HardCurrencies.push_back(&*ShopCard(gems, name, GemPackIcon(rank)));
  }
  // The list slides away under this plate.
  Kit::Surface(root, "Header", Kit::PanelSprite(Kit::Navy, 0))
      .Between({0, 1}, {1, 1}, {-20, -400, -20, -CurrencyBarHeight});
  // Added after the header plate, so that it is drawn on top of it.
  AddCurrencyBar(root);
  return root.Add<Meta::Shop::ShopCanvasView>(placement, std::move(shop));
}

}
