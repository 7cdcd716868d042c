/*
 * Fills and opens the window that lists what a loot box holds. A request brings the reward list
 * and box number to Show, which rebuilds the cells through the factory, arranges them and sets the
 * box's icon and name. The factory and the grid work on the same stored cells.
 */
#include "battle_flow/loot_box_info/game_loot_box_info_controller.h"

#include <optional>

#include "progression/reward/reward_cells.h"

namespace Game::LootBoxInfo::inline Controllers {

using UI::EUIGameWindow;

void GameLootBoxItemsFactory::CreateItem(const Common::Reward::RewardData& data, SceneObject& parent) {
  // Keeps one cell per reward kind: a second entry of the same type adds none.
  if (_cells.IsContainsView(data.RewardType)) return;
  Common::Item::ItemView& cell = Common::Reward::AddKindCell(parent, _cell, _looks, data);
  cell.SetupButtonInteractable(false);
  _cells.AddItemView(data.RewardType, cell);
}

GameLootBoxInfoController::GameLootBoxInfoController(LootBoxInfoGameCanvasView& view,
                                                     Common::Info::ILootBoxInfoHandler& requests,
                                                     IGameLootBoxItemsFactory& factory, UI::IUIGameManager& windows,
                                                     IGameLootBoxViewsStorage& cells,
                                                     const Common::Reward::RewardLooks& looks,
                                                     Common::PanelAnimation::IPanelAnimation& panelAnimation)
    : _view(view),
      _factory(factory),
      _windows(windows),
      _cells(cells),
      _looks(looks),
      _panelAnimation(panelAnimation),
      _grid(view.GridItem, cells) {
  _subscriptions += requests.OnShowLootBoxData.Subscribe(
      [this](const Common::Reward::RewardList& rewards, int lootBox) { Show(rewards, lootBox); });
  _subscriptions += view.CloseButton.OnClick.Subscribe([this] { _windows.HideWindow(EUIGameWindow::LootBoxInfo); });
}

void GameLootBoxInfoController::Show(const Common::Reward::RewardList& rewards, int lootBox) {
  // Must come before the loop, or kinds left from the last box would count as present and get no
  // new cell.
  _cells.ClearItemViews();
  // Every entry is dereferenced, so the list must hold no null.
  for (const auto& reward : rewards) _factory.CreateItem(*reward, _view.ItemsTransform);
  // Needs the finished set of cells, so it follows the loop.
  _grid.Arrange(rewards);
  _view.BoxIcon.SetSprite(_looks.BoxSprites(lootBox).IconClosed);
  _view.LootBoxName.SetText(_looks.BoxName(lootBox));
  _windows.ShowWindow(EUIGameWindow::LootBoxInfo);
  _view.PunchView.Punch();
  // The box is punched at once, while the growth of the cells and the title's punch are left to
  // this callback.
  _panelAnimation.AnimationDelay(std::nullopt, [this] {
    _grid.GrowCells();
    _view.TitlePunch.Punch();
  });
}

}
