/*
 * Shows what a loot box holds when a request for it arrives. Show empties the cell store, has the
 * factory fill it, arranges the cells and opens the panel, and the cells grow in after a delay. A
 * tap on a cell goes out through the popup handler, whose event this controller answers with the
 * reward's name.
 */
#include "hub/loot_box_info/loot_box_info_controller.h"

#include "progression/reward/reward_cells.h"

namespace Meta::LootBoxInfo::inline Controllers {

using Common::Reward::ERewardType;
using Common::Reward::RewardList;
using Common::Sound::ESound;
using UI::EUIMetaWindow;

Common::Item::ItemView* LootBoxItemsFactory::CreateItem(const Common::Reward::RewardData& data, SceneObject& parent) {
  // For rewards of the kinds A, B and A, the third call stops here and two cells remain.
  if (_cells.IsContainsView(data.RewardType)) return nullptr;
  Common::Item::ItemView& cell = Common::Reward::AddKindCell(parent, _cell, _looks, data);
  cell.Object().SetLocalScale(Vector3(0));
  // The type is copied, because `data` is only a reference and the tap comes after this call has
  // ended.
  cell.OnButtonClick.AddListener([this, type = data.RewardType] { _names.ShowPopup(type); });
  // This entry is what lets the test at the top recognize the next reward of the same kind.
  _cells.AddItemView(data.RewardType, cell);
  return &cell;
}

LootBoxInfoController::LootBoxInfoController(LootBoxInfoCanvasView& view, Common::Info::ILootBoxInfoHandler& requests,
                                             UI::IUIMetaManager& windows, ILootBoxItemsFactory& factory,
                                             ILootBoxItemsViewStorage& cells, const Common::Reward::RewardLooks& looks,
                                             Common::PanelAnimation::IPanelAnimation& panelAnimation,
                                             Common::Sound::ISoundController& sound,
                                             const Common::Localization::ILocalizationReward& rewardNames,
                                             Common::Info::IPopupHandler& names)
    : _view(view),
      _windows(windows),
      _factory(factory),
      _cells(cells),
      _looks(looks),
      _panelAnimation(panelAnimation),
      _sound(sound),
      _grid(view.GridItems, cells) {
  _subscriptions +=
      requests.OnShowLootBoxData.Subscribe([this](const RewardList& rewards, int lootBox) { Show(rewards, lootBox); });
  _subscriptions += names.OnShowPopup.Subscribe([this, &rewardNames](ERewardType type) {
    if (_windows.IsWindowShown(EUIMetaWindow::LootBoxInfo)) _view.PopupView.ShowPopup(rewardNames.GetRewardName(type));
  });
  _subscriptions += view.CloseButton.OnClick.Subscribe([this] { Close(); });
  _subscriptions += view.EmptySpace.OnClick.Subscribe([this] { Close(); });
}

void LootBoxInfoController::Show(const RewardList& rewards, int lootBox) {
  // Must come before the loop: cells left from an earlier box would make the factory skip their
  // kinds.
  _cells.ClearItemViews();
  for (const auto& reward : rewards) _factory.CreateItem(*reward, _view.ItemsTransform);
  _grid.Arrange(rewards);
  // An unknown box gives blank sprites and an empty name, and the panel opens all the same.
  _view.BoxImage.SetSprite(_looks.BoxSprites(lootBox).IconClosed);
  _view.LootBoxName.SetText(_looks.BoxName(lootBox));

  _windows.ShowPanel(EUIMetaWindow::LootBoxInfo);
  _view.PunchView.Punch();
  _view.BoxScaleView.UnScale();
  _sound.PlayClip(ESound::UI_Change);
  // The new cells have the scale 0 up to this point, so without GrowCells the panel would seem to
  // hold nothing.
  _panelAnimation.AnimationDelay(std::nullopt, [this] {
    _grid.GrowCells();
    _view.TitlePunchView.Punch();
  });
}

void LootBoxInfoController::Close() {
  _windows.HidePanel(EUIMetaWindow::LootBoxInfo);
  _sound.PlayClip(ESound::UI_Change);
}

}
