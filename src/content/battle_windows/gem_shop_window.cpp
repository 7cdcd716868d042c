/*
 * Builds the battle's gem shop on a given root: a popup with the two currency amounts along the
 * top and a shelf of three pack cards along the bottom. The widgets are gathered first and then
 * handed together to the canvas view, which is added to the same root last.
 */
#include "content/battle_windows/gem_shop_window.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/ui/ui_enums.h"
#include "content/battle_windows/battle_window.h"
#include "content/cards/shop_card.h"
#include "content/icons/reward_icons.h"
#include "frame/currency/currency_enums.h"

namespace Content {

using Common::Currency::ECurrencyType;
using Game::UI::EUIGameWindow;

namespace {

// The label starts empty and its text is returned, so that the amount can be written later.
Text& PurseAmount(SceneObject& row, ECurrencyType currency) {
  return Kit::IconLabel(Kit::Well(row, EnumName(currency)), "Amount", CurrencyIcon(currency), "", Kit::ButtonSize)
      ->Label;
}

}

Game::Shop::GameShopCanvasView& GemShopWindow(SceneObject& root) {
  constexpr int Packs = 3;
  const auto placement = BattleWindow(root, EUIGameWindow::Shop);
  const auto popup = Kit::Popup(root, {960, 728}, "UI/GEM_SHOP");
  Kit::PopIn(popup.Panel);
  const auto purse = Kit::Row(popup.Body, "Purse").Sharing().TopStrip(0, 104);
  Text& soft = PurseAmount(purse, ECurrencyType::Soft);
  Text& hard = PurseAmount(purse, ECurrencyType::Hard);

  const auto shelf = Kit::Row(popup.Body, "Packs").BottomStrip(0, ShopCardSize.y);
  std::vector<Meta::Shop::ItemShopView*> cards;
  // The rank, 0 to 2, names the card and picks its icon, and it is also the card's index in the
  // vector.
  for (int rank = 0; rank < Packs; ++rank) cards.push_back(&*ShopCard(shelf, std::to_string(rank), GemPackIcon(rank)));
  // The parts take hard before soft, the reverse of the row on screen. Both are plain texts, so a
  // swap would still compile.
  return root.Add<Game::Shop::GameShopCanvasView>(
      placement, Game::Shop::GameShopParts{std::move(cards), hard, soft, popup.AddCloseButton()});
}

}
