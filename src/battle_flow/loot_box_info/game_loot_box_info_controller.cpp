#include "battle_flow/loot_box_info/game_loot_box_info_controller.h"

#include <optional>

#include "platform/core/texts.h"
#include "progression/reward/reward_cells.h"

namespace Game::LootBoxInfo::inline Controllers {

using UI::EUIGameWindow;

void GameLootBoxItemsFactory::CreateItem(const Common::Reward::RewardData& data, SceneObject& parent) {
  if (_cells.IsContainsView(data.RewardType)) return;
  Common::Item::ItemView& cell = parent.Instantiate(_cell);
  cell.Object().SetName(EnumName(data.RewardType));
  Common::Reward::ShowRewardKind(cell, _looks, data);
  cell.SetupButtonInteractable(false);
  _cells.AddItemView(data.RewardType, cell);
}

GameLootBoxInfoController::GameLootBoxInfoController(
    LootBoxInfoGameCanvasView& view, Common::Info::ILootBoxInfoHandler& requests, IGameLootBoxItemsFactory& factory,
    UI::IUIGameManager& windows, IGameLootBoxViewsStorage& cells,
    const Common::Localization::ILocalization& localization, const Common::DataProviders::ILootBoxDataProvider& boxes,
    const Common::Item::LootBoxSettings& looks, Common::PanelAnimation::IPanelAnimation& panelAnimation)
    : _view(view),
      _factory(factory),
      _windows(windows),
      _cells(cells),
      _localization(localization),
      _boxes(boxes),
      _looks(looks),
      _panelAnimation(panelAnimation),
      _grid(view.GridItem, cells) {
  _subscriptions += requests.OnShowLootBoxData.Subscribe(
      [this](const Common::Reward::RewardList& rewards, int lootBox) { Show(rewards, lootBox); });
  _subscriptions += view.CloseButton.OnClick.Subscribe([this] { _windows.HideWindow(EUIGameWindow::LootBoxInfo); });
}

void GameLootBoxInfoController::Show(const Common::Reward::RewardList& rewards, int lootBox) {
  _cells.ClearItemViews();
  for (const auto& reward : rewards) _factory.CreateItem(*reward, _view.ItemsTransform);
  _grid.Arrange(rewards);
  ShowBox(lootBox);
  _windows.ShowWindow(EUIGameWindow::LootBoxInfo);
  _view.PunchView.Punch();
  _panelAnimation.AnimationDelay(std::nullopt, [this] {
    _grid.GrowCells();
    _view.TitlePunch.Punch();
  });
}

void GameLootBoxInfoController::ShowBox(int lootBox) {
  const auto* box = _boxes.GetLootBoxData(lootBox);
  const auto* look = box ? _looks.GetBoxResourceData(box->LootBoxType) : nullptr;
  _view.BoxIcon.SetSprite(look ? look->IconClosed : nullptr);
  _view.LootBoxName.SetText(box ? _localization.Get(Format("LootBox/{0}", box->LocalizationId)) : "");
}

}
