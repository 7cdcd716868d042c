/*
 * Shows and hides the banner that announces a wave or stage. PlayNotify asks the derived class for
 * its current banner, and the phases that follow hide it again. The shown banner is remembered, so
 * a language change can rewrite it in place.
 */
#include "battle_flow/level/level_notify_controllers.h"

#include <utility>

#include "battle_flow/level/level_captions.h"
#include "platform/core/texts.h"

namespace Game::Level::inline Controllers {

using Common::Currency::ECurrencyType;
using WorldState::EWorldState;

// Only subscribes: showing a banner from here would call the pure virtual CurrentBanner before the
// derived part exists.
WaveBannerController::WaveBannerController(WaveNotifier::LevelNotifyCanvasView& view,
                                           WorldState::IWorldStateProxyController& world,
                                           Common::Localization::ILocalization& localization)
    : _localization(localization), _view(view) {
  _subscriptions += world.OnWorldStateUpdate.Subscribe([this](EWorldState phase) { Follow(phase); });
  _subscriptions += localization.OnLanguageChange.Subscribe([this] {
    // A hidden banner needs no rewrite, since Show fetches a fresh caption at the next
    // announcement.
    if (_shown) Show();
  });
}

WaveBannerController::Banner WaveBannerController::BossBanner() const {
  return {.IsBoss = true, .Caption = ToUpper(_localization.Get("UI/BOSS"))};
}

void WaveBannerController::Follow(EWorldState phase) {
  switch (phase) {
    case EWorldState::PlayNotify: Show(); break;
    case EWorldState::Play:
    case EWorldState::Battle:
    case EWorldState::SelectReward:
    case EWorldState::EndGame:
      // The pointer is cleared as the banner is hidden, so later phases do nothing and a language
      // change cannot bring it back.
      if (_shown) std::exchange(_shown, nullptr)->SetActive(false);
      break;
    default: break;
  }
}

void WaveBannerController::Show() {
  const Banner banner = CurrentBanner();
  (banner.IsBoss ? _view.BossText : _view.WaveText).SetText(banner.Caption);
  _shown = banner.IsBoss ? &_view.Boss : &_view.Default;
  _shown->SetActive(true);
}

WaveBannerController::Banner LevelNotifyController::CurrentBanner() const {
  // The count holds cleared waves: with 4 of 5 cleared, 4 + 1 == 5 marks the coming wave as the
  // last.
  const bool isLastWave = _level.LevelWave() + 1 == _level.MaxWave();
  if (isLastWave && _bosses.IsBossChapter(_currencies.GetCurrency(ECurrencyType::Stage))) return BossBanner();
  return {.IsBoss = false, .Caption = ChapterCaption(_localization, _currencies, _level)};
}

WaveBannerController::Banner HeroLevelNotifyController::CurrentBanner() const {
  const auto hero = _opponent.CharacterType();
  // Uses the boss banner for the opponent's name, and leaves the caption empty while no character
  // type is known.
  return {.IsBoss = true, .Caption = hero ? _names.GetCharacter(*hero) : ""};
}

WaveBannerController::Banner AdventureLevelNotifyController::CurrentBanner() const {
  // The adventure count is the current stage itself, so no 1 is added: stages 10 and 20 get the
  // boss banner.
  if (IsBossStage(_level.LevelWave())) return BossBanner();
  return {.IsBoss = false, .Caption = StageCaption(_localization, _level)};
}

}
