/*
 * Declares the controller that follows the world state to keep the chapter bar in step with the
 * waves. Follow reacts to phase changes, and LevelInfoFill runs as a routine across many frames,
 * using the references held here.
 */
#pragma once

#include "battle/world_state/world_state.h"
#include "battle_flow/level/level.h"
#include "battle_flow/level/level_info_canvas_view.h"
#include "frame/currency/currency.h"
#include "frame/routine_manager/routine_manager_controller.h"

namespace Game::Level::inline Controllers {

/// Fills the chapter bar by one step on the way to each next wave.
class LevelInfoController final : public ILevelInfoController {
 public:
  LevelInfoController(LevelInfoCanvasView& view, const ILevelController& level,
                      WorldState::IWorldStateProxyController& world,
                      const Common::Currency::ICurrencyStorage& currencies, const LevelBossesSettings& bosses,
                      Common::RoutineManager::RoutineManagerController& routines, const Time& time);

 private:
  void Follow(WorldState::EWorldState phase);
  Routine LevelInfoFill();

  LevelInfoCanvasView& _view;
  // Read when a wave ends and again when the fill animation finishes, so the final bar position
  // follows the count at that later moment.
  const ILevelController& _level;
  const Common::Currency::ICurrencyStorage& _currencies;
  const LevelBossesSettings& _bosses;
  Common::RoutineManager::RoutineManagerController& _routines;
  const Time& _time;
  Subscription _phaseChanged;
};

}
