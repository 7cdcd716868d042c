/*
 * Builds the two cards that a battle can lay over its windows, one for an item and one for a loot
 * box. Both take the same path: get the window's placement, open a popup, let a shared builder
 * fill its body, and hand the resulting parts to a canvas view added to the root.
 */
#include "content/battle_windows/info_cards.h"

#include <utility>

#include "battle/ui/ui_enums.h"
#include "content/battle_windows/battle_window.h"
#include "content/cards/item_card_body.h"
#include "content/cards/loot_box_body.h"

namespace Content {

using Game::UI::EUIGameWindow;

Game::HeroInfo::ItemInfoCanvasView& BattleItemCard(SceneObject& root) {
  const auto placement = BattleWindow(root, EUIGameWindow::ItemInfo);
  // The 316 on top of the body's height has to hold the close button at the bottom.
  const auto popup = Kit::Popup(root, {900, ItemCardBodyHeight + 316}, "UI/ITEM_CARD");
  auto card = ItemCardBody(popup.Body);
  // No text is given here; the button's label goes along with the parts instead.
  const auto close = Kit::LabelButton(popup.Body, "CloseButton", Kit::Blue).Bottom();
  return root.Add<Game::HeroInfo::ItemInfoCanvasView>(
      placement, Game::HeroInfo::ItemInfoParts{std::move(card), close, Kit::LabelOf(close), Kit::Punchable(popup.Panel),
                                               popup.EmptySpace});
}

Game::LootBoxInfo::LootBoxInfoGameCanvasView& BattleLootBoxCard(SceneObject& root) {
  const auto placement = BattleWindow(root, EUIGameWindow::LootBoxInfo);
  const auto popup = Kit::Popup(root, {960, 1000});
  const auto body = LootBoxBody(popup);
  // The contents are passed twice, as a scene object and as the widget itself, and so is the
  // title, as a text and as something to punch.
  return root.Add<Game::LootBoxInfo::LootBoxInfoGameCanvasView>(
      placement, Game::LootBoxInfo::LootBoxInfoParts{popup.Title, body.Contents.Object(), popup.AddCloseButton(),
                                                     Kit::Punchable(popup.Panel), Kit::Punchable(popup.Title, 0.12f),
                                                     body.Box, body.Contents});
}

}
