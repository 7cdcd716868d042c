/*
 * Builds shop cards and picks gem pack pictures. ShopCard lays its texts and pictures out inside
 * one button, then hands them all to an ItemShopView, through which they are filled in later.
 */
#include "content/cards/shop_card.h"

#include <utility>

#include "content/icons/reward_icons.h"
#include "frame/currency/currency_enums.h"

namespace Content {

using Common::Currency::ECurrencyType;

namespace {

// An empty sprite means that the item is free. Either way the caller gets one text for the price,
// so the view needs no second case.
Text& ShopCardPrice(SceneObject& face, Sprite currency) {
  if (currency) return Kit::IconLabel(face, "Price", std::move(currency), "", 42)->Label;
  return Kit::Caption(face, "Price", "UI/FREE");
}

}

Kit::Widget<Meta::Shop::ItemShopView> ShopCard(SceneObject& parent, std::string name, Sprite picture, Sprite currency) {
  const auto button = Kit::Area(parent, std::move(name)).Size(ShopCardSize.x, ShopCardSize.y).Tappable();
  const auto card = Kit::Card(button, "Card");
  // The title ends at 12 + 84 = 96, where this area begins. In a card 440 high the insets leave
  // 180, just enough for the icon of 176, while the glow of 260 spills over.
  const auto middle = Kit::Area(card, "Picture").Fill({0, 96, 0, 164});
  Kit::Picture(middle, "Glow", Kit::GlowSprite(Kit::TextWhite.WithAlpha(0.3f))).Size(260);
  Image& icon = Kit::Picture(middle, "Icon", std::move(picture)).Size(176);
  Text& title = Kit::Label(card, "ItemName", "", 32).TopStrip(12, 84, 14).Wrapped();
  Text& amount = Kit::Label(card, "Amount", "", Kit::ButtonSize).BottomStrip(112, 56, 14);
  const auto plate = Kit::Picture(card, "Buy", Kit::ButtonSprite(Kit::Green)).BottomStrip(16, 92, 16);
  Text& price = ShopCardPrice(Kit::ButtonFace(plate), std::move(currency));
  Kit::DarkenWhileTooDear(plate, price);
  return Kit::Attach<Meta::Shop::ItemShopView>(
      button, Meta::Shop::ItemShopParts{button, price, amount, icon, title, Kit::Punchable(card, 0.1f)});
}

// Ranks count from 0. Whatever is neither 0 nor 1 gets the chest.
Sprite GemPackIcon(int rank) {
  if (rank == 0) return CurrencyIcon(ECurrencyType::Hard);
  return Kit::Icon(rank == 1 ? "pouch-with-beads"_shape : "open-treasure-chest"_shape, Kit::BlueIcon);
}

}
