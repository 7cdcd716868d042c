/*
 * Fires several arrows from a single cast, spaced by a coroutine. Execute replaces the usual
 * course: it aims at once, commits, records a Series for the caster, starts the routine and then
 * the cooldown. The unlock action waits in that Series, keyed by caster, until EndSeries runs it,
 * either after the last interval or when the caster or the target dies. Damage is rolled when an
 * arrow arrives, not when it leaves.
 */
#include "skills/heroes/archer/fast_shot_controller.h"

#include <algorithm>

#include "platform/scene/animator.h"

namespace Game::Skills::Executors::Archer::Second {
namespace {

constexpr float SecondsBetweenArrows = 0.25f;

/// The speed at which the attack clip lasts exactly one interval.
float CalculateAnimationSpeed(const ICharacter& archer, float interval) {
  // A clip of 1 second in an interval of 0.25 gives a speed of 4.
  return archer.CharacterView()->AttackAnimation.Length / interval;
}

/// The arrow leaves at the same point of a faster clip, and no later than usual in a slower one.
float CalculateDelay(float interval, const ICharacter& archer) {
  const float usual = archer.CharacterStaticData().DefaultValues.ValueOr(ECharacterParams::DelayBeforeAttack);
  // With a usual delay of 0.3 and a 1 second clip the speed is 4 and the delay 0.075. A 0.2 second
  // clip gives 0.8, which is raised to 1, so the delay stays 0.3.
  return usual / std::max(CalculateAnimationSpeed(archer, interval), 1.0f);
}

}

FastShotController::FastShotController(const SkillServices& services)
    : HeroSkill(services,
                {ESkillType::ArcherFastShot, ECast::Attack, EAim::EngagedTarget, AutoPlay::EAutoPlayState::Medium}),
      _death(services.Damage.OnCharacterDie.Subscribe([this](ICharacter& character) { OnCharacterDie(character); })) {}

void FastShotController::Execute(ICharacter& character, const ISkillModel& skillModel, Action unlockAction,
                                 Action onUseSkill) {
  // Aiming comes before any wait, so the target chosen here stays the target of the whole series.
  const std::optional<SkillUse> use = Aim(character, skillModel);
  if (!use || !CanBegin(character, skillModel)) return CallOnce(unlockAction);

  Commit(*use, std::move(onUseSkill));
  // Must come before Act, which looks the series up by caster. The unlock action moves in here, so
  // from now on only EndSeries can release the caster.
  _series[&character] = std::make_shared<Series>(Series{use->Targets.front(), std::move(unlockAction)});
  Act(*use);
  _services.Cooldown.StartCooldown(character, skillModel, SkillType());
}

void FastShotController::Act(const SkillUse& use) {
  // The local shared_ptr keeps the Series and its routine handle alive during the call, even if
  // the entry leaves the map meanwhile.
  const std::shared_ptr<Series> series = _series.At(&use.Caster);
  _services.Routines.StartRoutine(series->Routine, ShootArrows(use.Caster, *use.Targets.front(), use.Model));
}

Routine FastShotController::ShootArrows(ICharacter& from, ICharacter& to, const ISkillModel& model) {
  // Count is a float: 3 gives shots 0, 1 and 2, while 2.5 also gives three.
  for (float shot = 0; shot < ParamOf(model, ESkillParamsType::Count); ++shot) {
    from.AnimatorController().SetSpeed(CalculateAnimationSpeed(from, SecondsBetweenArrows));
    _services.Machines.Advance(from, Systems::AI::StateMachine::ECharacterState::Attack);
    // No handle to this delay is kept, so ending the series does not cancel it; Loose checks for
    // itself whether the archer still lives.
    _services.Delays.DelayBeforeAction(CalculateDelay(SecondsBetweenArrows, from),
                                       [this, &from, &to, &model] { Loose(from, to, model); });
    // The wait follows the last arrow too, so four arrows hold the caster for a full second.
    co_await Seconds{SecondsBetweenArrows};
  }
  EndSeries(from);
}

void FastShotController::Loose(ICharacter& from, ICharacter& to, const ISkillModel& model) {
  if (!from.IsAlive()) return;
  Shoot(_services.Combat.TakeShell(model), from, to, model, [this, &from, &to, &model] {
    ShowEnemyEffect(to, model);
    SkillHit hit = _services.Combat.RollMultiplied(from, model);
    hit.Direction = Attack::EAttackDirection::Auto;
    _services.Combat.Deal(from, to, hit);
  });
}

void FastShotController::OnCharacterDie(const ICharacter& character) {
  // One death can end several series, for instance when two casters are shooting at the same
  // target.
  for (const ICharacter* caster : _series.Keys()) {
    if (caster == &character || _series.At(caster)->Target == &character) EndSeries(*caster);
  }
}

void FastShotController::EndSeries(const ICharacter& caster) {
  // Taking the pointer first keeps the Series alive past its removal. Removing it before stopping
  // and unlocking means that a new series begun by the unlock action is not the one erased.
  const std::shared_ptr<Series> series = _series.At(&caster);
  _series.Remove(&caster);
  series->Routine.Stop();
  CallOnce(series->Unlock);
}

}
