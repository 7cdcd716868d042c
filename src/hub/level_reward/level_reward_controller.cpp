/*
 * Keeps the level reward panel in step with the claims. Refresh marks the claimed tiles, moves the
 * focus frame and rewrites the total; it runs at initialization, after a claim and on a language
 * change. Open runs when the window is shown and asks the claims nothing: it reads the Focus and
 * Check states that Refresh left on the tiles.
 */
#include "hub/level_reward/level_reward_controller.h"

#include <algorithm>

#include "platform/core/texts.h"

namespace Meta::LevelReward::inline Controllers {

using Common::Sound::ESound;
using UI::EUIMetaWindow;

namespace {

// Repeating this on a marked tile changes nothing, so Refresh can apply it to each claimed tile
// every time.
void MarkClaimed(LevelRewardView& tile) {
  constexpr Color ClaimedColor{1, 1, 1, 0.15f};
  tile.Check.SetActive(true);
  tile.Bg.SetColor(ClaimedColor);
  tile.Icon.SetColor(ClaimedColor);
  tile.RewardCount.SetColor(ClaimedColor);
  // Drops the preview listener that the factory gave to loot box tiles, so a claimed box no longer
  // opens its preview.
  tile.Button.OnClick.Clear();
}

}

LevelRewardController::LevelRewardController(LevelRewardCanvasView& view, Common::Level::ILevelRewardStorage& claims,
                                             const ILevelRewardsViewsStorage& tiles,
                                             Common::Localization::ILocalization& localization,
                                             UI::IUIMetaManager& windows, Common::Sound::ISoundController& sound)
    : _view(view), _claims(claims), _tiles(tiles), _localization(localization), _sound(sound) {
  _subscriptions += view.ClosePanel.OnClick.Subscribe([&windows, &sound] {
    windows.HidePanel(EUIMetaWindow::LevelReward);
    sound.PlayClip(ESound::UI_Change);
  });
  // One claim also marks every level below it.
  _subscriptions += claims.OnReachReward.Subscribe([this](int, int) { Refresh(); });
  _subscriptions += localization.OnLanguageChange.Subscribe([this] { Refresh(); });
  _subscriptions += windows.OnWindowShow.Subscribe([this](EUIMetaWindow window) {
    if (window == EUIMetaWindow::LevelReward) Open();
  });
}

void LevelRewardController::Refresh() {
  for (const auto& [level, tile] : _tiles.LevelRewardViews()) {
    if (_claims.IsReachedLevelReward(level)) MarkClaimed(*tile);
    // Set on each tile, on or off, so the frame leaves the old tile in the same pass that gives it
    // to the new one.
    tile->Focus.SetActive(level == _claims.NextLevelReward());
  }
  const Common::Level::ClaimedRewards& all = _claims.ReachedRewards();
  // Counts the entries whose value is true. With 10 entries, 3 of them true, the label ends in "3
  // / 10".
  const auto claimed = std::ranges::count_if(all, [](const auto& entry) { return entry.second; });
  _view.TotalRewardsReached.SetText(
      Format("{0} <color=#f6e19c>{1} </color>/ {2}", _localization.Get("UI/LEVEL_REWARDS"), claimed, all.size()));
}

void LevelRewardController::Open() {
  _sound.PlayClip(ESound::UI_Change);
  for (const auto& [level, tile] : _tiles.LevelRewardViews()) {
    if (tile->Focus.ActiveSelf()) _view.Scroll.Reveal(RectTransform::Of(tile->Object()));
    if (!tile->Check.ActiveSelf()) tile->PunchView.Punch();
  }
}

}
