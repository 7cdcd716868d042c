/*
 * Animates the chapter bar and picks the icon at its end. StartGame chooses the icon from the
 * chapter number and empties the bar; a later EndWave starts a routine that raises the fill frame
 * by frame and then sets it from the wave count.
 */
#include "battle_flow/level/level_info_controller.h"

namespace Game::Level::inline Controllers {

using Common::Currency::ECurrencyType;
using WorldState::EWorldState;

namespace {

/// The bar is full when the last wave begins.
constexpr float FillPerWave = 1.0f / (WavesPerChapter - 1);
constexpr float FillTime = 2.8f;

}

LevelInfoController::LevelInfoController(LevelInfoCanvasView& view, const ILevelController& level,
                                         WorldState::IWorldStateProxyController& world,
                                         const Common::Currency::ICurrencyStorage& currencies,
                                         const LevelBossesSettings& bosses,
                                         Common::RoutineManager::RoutineManagerController& routines, const Time& time)
    : _view(view),
      _level(level),
      _currencies(currencies),
      _bosses(bosses),
      _routines(routines),
      _time(time),
      _phaseChanged(world.OnWorldStateUpdate.Subscribe([this](EWorldState phase) { Follow(phase); })) {}

void LevelInfoController::Follow(EWorldState phase) {
  if (phase == EWorldState::StartGame) {
    const bool hasBoss = _bosses.IsBossChapter(_currencies.GetCurrency(ECurrencyType::Stage));
    (hasBoss ? _view.Boss : _view.Default).SetActive(true);
    _view.Bar.SetFillAmount(0);
  } else if (phase == EWorldState::EndWave && _level.LevelWave() > 0) {
    _routines.StartRoutine(LevelInfoFill());
  }
}

Routine LevelInfoController::LevelInfoFill() {
  // Over 2.8 seconds the steps add up to about one wave's share, 0.25; a frame of 0.028 seconds
  // adds 0.0025.
  for (float left = FillTime; left > 0;) {
    left -= _time.DeltaTime();
    _view.Bar.SetFillAmount(_view.Bar.FillAmount() + FillPerWave / FillTime * _time.DeltaTime());
    co_await NextFrame{};
  }
  // The last frame usually overshoots the fill time, so the exact value replaces the sum: two
  // cleared waves give 0.5.
  _view.Bar.SetFillAmount(static_cast<float>(_level.LevelWave()) * FillPerWave);
}

}
