/*
 * Animates the gain of experience after a battle. `Start` computes the end state and returns it at
 * once, while a routine moves the bar there frame by frame. Both read the old level and experience
 * from the currencies, so the gain must not have been added there yet.
 */
#include "battle_flow/result/exp_bar_animator.h"

#include <string>

#include "platform/core/numbers.h"
#include "platform/core/texts.h"

namespace Game::Result::inline Controllers {

using Common::Currency::ECurrencyType;

Common::ExpCalculator::ExpData ExpBarAnimator::Start(int addedExp) {
  const Common::ExpCalculator::ExpData end = _curve.CalculateExp(_currencies.GetCurrency(ECurrencyType::Level),
                                                                 _currencies.GetCurrency(ECurrencyType::Exp), addedExp);
  // Two routines would move the same bar, so the earlier one is stopped.
  _animation.Stop();
  _animation = _routines.StartRoutine(ExBarAnimate(addedExp, end));
  return end;
}

Routine ExpBarAnimator::ExBarAnimate(int addedExp, Common::ExpCalculator::ExpData end) {
  int level = _currencies.GetCurrency(ECurrencyType::Level);
  int maximum = _curve.MaxLevelExp(level);
  _view.LvlText.SetText(std::to_string(level));
  ShowExp(_currencies.GetCurrency(ECurrencyType::Exp), maximum);
  // This fill stays at the old experience while the added one grows past it.
  _view.CurrentExp.SetFillAmount(_view.AddedExp.FillAmount());

  float rest = addedExp;
  do {
    co_await NextFrame{};
    // One whole bar a second.
    const float step = _time.UnscaledDeltaTime();
    // With a maximum of 200, a frame of 0.02 seconds takes 4 off the rest and adds 0.02 to the
    // bar.
    rest -= step * maximum;
    _view.AddedExp.SetFillAmount(_view.AddedExp.FillAmount() + step);
    _view.ExpText.SetText(Format("{0}/{1}", TruncateToInt(_view.AddedExp.FillAmount() * maximum), maximum));
    // A full bar starts again at zero with the next level's maximum, but never beyond the end
    // level.
    if (_view.AddedExp.FillAmount() >= 1 && level < end.Level) {
      ShowLevelUp(++level);
      maximum = _curve.MaxLevelExp(level);
    }
  } while (rest > 0);

  // The steps only come close to the sum, so the last level may still be missing.
  if (level < end.Level) ShowLevelUp(end.Level);
  // Replaces the approximate sum of the steps with the exact result.
  ShowExp(end.CurrentExp, end.MaxLevelExp);
}

void ExpBarAnimator::ShowExp(int exp, int maximum) {
  _view.AddedExp.SetFillAmount(Fraction(exp, maximum));
  _view.ExpText.SetText(Format("{0}/{1}", exp, maximum));
}

void ExpBarAnimator::ShowLevelUp(int level) {
  _view.LvlText.SetText(std::to_string(level));
  _view.CurrentExp.SetFillAmount(0);
  _view.AddedExp.SetFillAmount(0);
  _view.LevelUpPunch.Punch();
}

}
