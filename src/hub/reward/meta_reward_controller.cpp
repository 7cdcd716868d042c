/*
 * Shows and grants rewards in one pass. GiveReward hands the list to the reward controller
 * together with the view's item container, fits the grid and the box picture to the result, plays
 * the effects and claims at once; the claim button leads only to Close. Loot boxes arrive through
 * the same GiveReward by their queue event. A second list given while the pop-up is open reuses
 * the panel.
 */
#include "hub/reward/meta_reward_controller.h"

#include <utility>

#include "platform/core/lists.h"
#include "progression/reward/reward_cells.h"

namespace Meta::Reward::inline Controllers {

using Common::Item::IItemView;
using Common::Sound::ESound;
using UI::EUIMetaWindow;

MetaRewardController::MetaRewardController(RewardCanvasView& view, Common::Reward::IRewardController& rewards,
                                           UI::IUIMetaManager& windows, Common::Reward::ILootBoxRewardsQueue& lootBoxes,
                                           const Common::Reward::RewardLooks& looks,
                                           const Common::Reward::IRewardViewStorage& cells,
                                           Common::Sound::ISoundController& sound, Common::Info::IPopupHandler& names,
                                           const Common::Localization::ILocalizationReward& rewardNames)
    : _view(view),
      _rewards(rewards),
      _windows(windows),
      _looks(looks),
      _cells(cells),
      _sound(sound),
      _defaultSprite(view.BoxImage.Sprite()) {
  _subscriptions += view.ClaimButton.OnClick.Subscribe([this] { Close(); });
  _subscriptions += lootBoxes.GiveLootBox.Subscribe(
      [this](const Common::Reward::LootBoxQueueData& box) { GiveReward(box.Rewards, box.LootBox); });
  _subscriptions += names.OnShowPopup.Subscribe([this, &rewardNames](Common::Reward::ERewardType type) {
    if (_isOpened) _view.PopupView.ShowPopup(rewardNames.GetRewardName(type));
  });
}

void MetaRewardController::GiveReward(Common::Reward::RewardList rewards, std::optional<int> lootBox) {
  // First, so that a loot box or a level among the rewards waits behind this pop-up.
  const bool wasOpened = std::exchange(_isOpened, true);
  _rewards.GiveReward(std::move(rewards), _view.ItemsTransform);
  const std::vector<IItemView*>* made = _cells.Items(_view.ItemsTransform);
  // Items may return null, which becomes an empty list. The copy holds only pointers; the cells
  // are not duplicated.
  const std::vector<IItemView*> cells = made ? *made : std::vector<IItemView*>{};
  Common::Reward::FitRewardGrid(_view.LayoutGroup, CountOf(cells));
  const Sprite openedBox = lootBox ? _looks.BoxSprites(*lootBox).IconOpened : nullptr;
  // The default also replaces the box of an earlier reward when this one has none.
  _view.BoxImage.SetSprite(openedBox ? openedBox : _defaultSprite);

  // One close must undo the showing, or the hub would count an open panel for good.
  if (!wasOpened) _windows.ShowPanel(EUIMetaWindow::Reward);
  _sound.PlayClip(ESound::Open_Rewards);
  _view.PunchView.Punch();
  _view.BoxScaleView.UnScale();
  for (IItemView* cell : cells) cell->AnimatePunch();
  // After the last use of the cells here, since the claim works on the container they were looked
  // up by.
  _rewards.ClaimReward(_view.ItemsTransform);
}

void MetaRewardController::Close() {
  _windows.HidePanel(EUIMetaWindow::Reward);
  _sound.PlayClip(ESound::UI_Change);
  // Before OnClose, so that a handler which gives the next reward finds the pop-up closed and
  // shows the panel again.
  _isOpened = false;
  OnClose.Raise();
}

}
