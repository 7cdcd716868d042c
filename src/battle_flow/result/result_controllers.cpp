/*
 * Runs the result window from the granting of the rewards to the claim. The outcome's
 * OnRewardsGave opens the window, while OnValueChange only restarts the experience bar. The claim
 * click then writes the stage and experience to the currencies, hides the window and starts the
 * exit. Subclasses supply the title key and the star count.
 */
#include "battle_flow/result/result_controllers.h"

#include "frame/sound/sound_enums.h"
#include "platform/core/numbers.h"
#include "platform/core/texts.h"

namespace Game::Result::inline Controllers {

using Common::Currency::ECurrencyType;
using Common::GameMode::EGameType;
using Common::Reward::ERewardType;
using Common::Sound::ESound;
using UI::EUIGameWindow;

ResultWindowController::ResultWindowController(EGameType gameType, const ResultWindowServices& services)
    : _gameType(gameType), _services(services) {
  _claimClicked = services.Window.ClaimRewardButton.OnClick.Subscribe([this] { Claim(); });
  _subscriptions += services.Outcome.OnRewardsGave.Subscribe([this] { Open(); });
  _subscriptions += services.Outcome.OnValueChange.Subscribe([this] { ShowExperience(); });
  _subscriptions += services.Popups.OnShowPopup.Subscribe(
      [&services](ERewardType type) { services.Window.PopupView.ShowPopup(services.RewardNames.GetRewardName(type)); });
}

void ResultWindowController::Open() {
  const bool isWon = _services.Outcome.IsWon();
  _services.Window.ResultText.SetText(ToUpper(_services.Localization.Get(TitleKey(isWon))));
  OnEndGame.Raise(isWon, _gameType);
  OnLevelStageEnd.Raise(isWon);
  ShowExperience();
  // The star list must be at least as long as StarCount's result, since at() throws beyond its
  // end.
  for (int star = 0; star < StarCount(); ++star) _services.Window.Stars.at(star)->SetActive(true);
  _services.Windows.ShowWindow(EUIGameWindow::Result);
  _services.Sound.PlayClip(isWon ? ESound::Open_Win_Panel : ESound::Open_Lose_Panel);
}

void ResultWindowController::ShowExperience() {
  // Claim stores the CurrentExp of this result, so the bar must be started again whenever the
  // experience reward changes.
  _expData =
      _services.ExpBar.Start(_services.Rewards.GetRewardValue(ERewardType::Exp, _services.Window.ItemsTransform));
}

void ResultWindowController::Claim() {
  // Ending the subscription first keeps a second click from adding another stage or starting the
  // exit twice.
  _claimClicked.End();
  if (_services.Outcome.IsWon()) _services.Currencies.AddCurrency(ECurrencyType::Stage, 1);
  _services.Currencies.SetCurrency(ECurrencyType::Exp, _expData.CurrentExp);
  _services.Windows.HideWindow(EUIGameWindow::Result);
  _services.Exit.Start();
}

int WaveResultController::StarCount() const {
  const float share = Fraction(_awards.EnemiesKilled(), _spawner.EnemiesCount());
  // With 10 enemies, 10 kills give 3 stars, 5 kills give 2 and 4 kills give 1.
  return share == 1 ? 3 : share >= 0.5f ? 2 : 1;
}

int AdventureResultController::StarCount() const {
  constexpr int TwoStarStage = 6;
  constexpr int ThreeStarStage = 10;
  const int stage = _level.LevelWave();
  // Stage 5 gives 1 star, stages 6 to 9 give 2, and stage 10 or later gives 3.
  return stage >= ThreeStarStage ? 3 : stage >= TwoStarStage ? 2 : 1;
}

}
