/*
 * Runs the level-up pop-up from the level event to the claim. A level update leads to Open, which
 * remembers the level and fills in the reward before it shows the window. The claim button leads
 * to Claim, which has the reward paid out, hides the window and raises OnClose. The remembered
 * level ties the two paths together and doubles as the open flag.
 */
#include "hub/level_notify/level_notify_controller.h"

#include "platform/core/lists.h"
#include "progression/reward/reward_cells.h"

namespace Meta::LevelNotify::inline Controllers {

using Common::Sound::ESound;
using UI::EUIMetaWindow;

LevelNotifyController::LevelNotifyController(
    LevelNotifyCanvasView& view, Common::Level::ILevelUpdateHandler& levelUpdates,
    Common::Reward::IRewardController& rewards, UI::IUIMetaManager& windows,
    const Common::DataProviders::ILevelRewardDataProvider& levelRewards, Common::Level::ILevelRewardStorage& claims,
    Common::Sound::ISoundController& sound, Common::Reward::IRewardViewStorage& cells,
    const Common::Localization::ILocalizationReward& rewardNames, Common::Info::IPopupHandler& names)
    : _view(view),
      _rewards(rewards),
      _windows(windows),
      _levelRewards(levelRewards),
      _claims(claims),
      _sound(sound),
      _cells(cells) {
  _subscriptions += levelUpdates.OnLevelUpdate.Subscribe([this](int level) { Open(level); });
  _subscriptions += view.ClaimRewards.OnClick.Subscribe([this] { Claim(); });
  // The loot box preview listens to the same event, so the name is shown here only while this
  // pop-up is open.
  _subscriptions += names.OnShowPopup.Subscribe([this, &rewardNames](Common::Reward::ERewardType type) {
    if (IsOpened()) _view.PopupView.ShowPopup(rewardNames.GetRewardName(type));
  });
}

void LevelNotifyController::Open(int level) {
  _shownLevel = level;
  ShowReward(level);
  _view.LevelText.SetText(std::to_string(level));
  _windows.ShowPanel(EUIMetaWindow::LevelNotify);
  _view.PunchView.Punch();
  _sound.PlayClip(ESound::Level_Up);
}

void LevelNotifyController::ShowReward(int level) {
  const Common::DataProviders::LevelRewardData* reward = _levelRewards.GetLevelRewardData(level);
  // The null test comes first, and the code below may use `reward` only because `isDue` implies
  // that it is not null.
  const bool isDue = reward && _claims.HasLevelReward(level) && !_claims.IsReachedLevelReward(level);
  _view.NoRewardNote.SetActive(!isDue);
  if (!isDue) {
    _cells.ClearViews(_view.RewardsTransform);
    return;
  }
  _rewards.GiveReward({Common::Reward::MakeReward(reward->RewardType, reward->Count)}, _view.RewardsTransform);
  if (const auto* cells = _cells.Items(_view.RewardsTransform)) {
    Common::Reward::FitRewardGrid(_view.LayoutGroup, CountOf(*cells));
  }
}

void LevelNotifyController::Claim() {
  // A second tap after the claim finds no level and stops here, so the reward is not paid out
  // twice.
  if (!_shownLevel) return;
  _rewards.ClaimReward(_view.RewardsTransform);
  _claims.ClaimLevelReward(*_shownLevel);
  _windows.HidePanel(EUIMetaWindow::LevelNotify);
  _sound.PlayClip(ESound::UI_Change);
  // Reset before OnClose is raised, so that a listener that asks IsOpened gets false.
  _shownLevel.reset();
  OnClose.Raise();
}

}
