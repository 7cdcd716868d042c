/*
 * Declares the animator of the experience bar, which only reads the currencies and writes to the
 * view. One handle keeps the running animation, so a new start can replace it.
 */
#pragma once

#include "battle_flow/result/result_canvas_view.h"
#include "frame/currency/currency.h"
#include "frame/exp_calculator/exp_calculator.h"
#include "frame/routine_manager/routine_manager_controller.h"

namespace Game::Result::inline Controllers {

/// Runs the result window's experience bar up to where the battle's experience will take the player.
class ExpBarAnimator {
 public:
  ExpBarAnimator(ResultCanvasView& view, const Common::Currency::ICurrencyStorage& currencies,
                 const Common::ExpCalculator::IExpCalculatorController& curve,
                 Common::RoutineManager::RoutineManagerController& routines, const Time& time)
      : _view(view), _currencies(currencies), _curve(curve), _routines(routines), _time(time) {}

  /// Returns where the bar will end.
  Common::ExpCalculator::ExpData Start(int addedExp);

 private:
  // Takes `end` by value because the routine goes on after `Start` has returned.
  Routine ExBarAnimate(int addedExp, Common::ExpCalculator::ExpData end);
  // Sets the added fill and the text together, for the exact first and last states.
  void ShowExp(int exp, int maximum);
  // Empties both fills, so the new level starts from zero.
  void ShowLevelUp(int level);

  ResultCanvasView& _view;
  const Common::Currency::ICurrencyStorage& _currencies;
  const Common::ExpCalculator::IExpCalculatorController& _curve;
  Common::RoutineManager::RoutineManagerController& _routines;
  const Time& _time;
  RoutineHandle _animation;
};

}
