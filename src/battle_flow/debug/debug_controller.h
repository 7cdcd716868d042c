/*
 * Declares the two halves of the developer console: the button that leads into it and the
 * controller behind its own buttons. They share no reference to each other and meet only through
 * the window manager and the time scale. The first pauses and shows the window, and the second
 * reacts to that window opening.
 */
#pragma once

#include <optional>

#include "battle/time_scale/time_scale.h"
#include "battle/ui/ui.h"
#include "battle/world_state/world_state.h"
#include "battle_flow/debug/debug.h"
#include "battle_flow/debug/debug_views.h"
#include "battle_flow/debug/hero_params_report.h"
#include "battle_flow/level/level.h"
#include "battle_flow/result/result.h"
#include "frame/game_mode/game_mode_enums.h"
#include "frame/localization/localization.h"

namespace Game::Debug::inline Controllers {

/// Stops the battle and opens the developer console.
class DebugButtonController final : public IDebugButtonController {
 public:
  DebugButtonController(UI::IUIGameManager& windows, DebugButtonCanvasView& view,
                        TimeScale::ITimeScaleController& timeScale);

 private:
  Subscription _clicked;
};

/// The developer console: ends the battle either way, sets its speed, swaps the language, shows the hero's numbers.
class DebugController final : public IDebugController {
 public:
  // The view, the windows and the localization are also reached from listeners, so they must
  // outlive this controller, as must the references it stores.
  DebugController(Common::GameMode::EGameType gameType, DebugCanvasView& view, UI::IUIGameManager& windows,
                  const HeroParamsReport& report, Result::IAwardsCollectorController& awards,
                  Result::IResultRewardController& outcome, WorldState::IWorldStateProxyController& world,
                  Level::ILevelController& level, const Characters::ICharacterSpawnController& spawner,
                  TimeScale::ITimeScaleController& timeScale, Common::Localization::ILocalization& localization);

 private:
  void Opened();
  void Win();
  void Lose();
  // The last step of both `Win` and `Lose`, which settle the outcome or the counters first.
  void EndBattle();
  // The way out that lets the battle go on, in contrast to `EndBattle`.
  void Close();
  void ShowParams();
  void ShowPage(const SceneObject& page);

  // Decides how `Win` works: an Adventure is won as it stands, other types jump to the last wave.
  Common::GameMode::EGameType _gameType;
  DebugCanvasView& _view;
  UI::IUIGameManager& _windows;
  const HeroParamsReport& _report;
  Result::IAwardsCollectorController& _awards;
  Result::IResultRewardController& _outcome;
  WorldState::IWorldStateProxyController& _world;
  Level::ILevelController& _level;
  const Characters::ICharacterSpawnController& _spawner;
  TimeScale::ITimeScaleController& _timeScale;
  /// Applied when the console closes.
  std::optional<float> _typedSpeed;
  Subscriptions _subscriptions;
};

}
