/*
 * Puts damage over time on a target, directly or through a projectile. Both ways lead to Start,
 * which asks for a record and sets it ticking, so a shell's effect begins on landing and not when
 * it is shot.
 */
#include "skills/bases/periodic_damage_controller.h"

namespace Game::Skills::Executors::Bases::inline Controllers {

PeriodicDamageController::PeriodicDamageController(const ActiveSkillServices& services,
                                                   Attack::ITakeDamageController& damage, SkillCombat& combat,
                                                   Common::Sound::ISoundController& sound)
    : _combat(combat),
      _sound(sound),
      _active(services, ESkillParamsType::Duration, {OnStartSkill, OnMergeSkill, OnEndSkill}) {
  _active.AbandonEnemiesOn(damage.OnCharacterDie);
}

void PeriodicDamageController::DoPeriodicDamage(ICharacter& from, ICharacter& target, const ISkillModel& skillModel,
                                                ESkillType skillType) {
  if (target.IsAlive()) Start({.From = &from, .To = target, .SkillType = skillType, .SkillModel = skillModel});
}

void PeriodicDamageController::DoPeriodicShellDamage(ICharacter& from, ICharacter& target,
                                                     const ISkillModel& skillModel, ESkillType skillType) {
  Shells::IShellController& shell = _combat.TakeShell(skillModel);
  BehaviourModel behaviour{
      .From = &from, .To = target, .SkillType = skillType, .SkillModel = skillModel, .ShellController = &shell};
  OnShellShoot.Raise(behaviour);
  Shoot(shell, from, target, skillModel, [this, behaviour]() mutable {
    // A target that died during the flight gets no sound, no collision event and no record.
    if (!behaviour.To.IsAlive()) return;
    _sound.PlayClip(behaviour.ShellController->Sound());
    OnShellCollide.Raise(behaviour);
    Start(behaviour);
  });
}

void PeriodicDamageController::Start(const BehaviourModel& behaviour) {
  const SkillRecord record = _active.Apply(behaviour, StatusEffects::EStatusEffectType::Debuff);
  // A use that merges into a running record must not start a second series of ticks, which would
  // double the damage. The running series goes on with its own caster.
  if (!record) return;
  _active.TickEverySecond(record,
                          [this, behaviour] { _combat.Tick(*behaviour.From, behaviour.To, behaviour.SkillModel); });
}

}
