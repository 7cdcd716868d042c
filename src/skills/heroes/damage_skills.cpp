/*
 * Deals the damage of instant, projectile, periodic and falling-projectile skills. The burst
 * families differ in how Act delivers the hit, but share the Burst events, so extras such as
 * healing and splash are handlers added in a subclass constructor and work with either delivery.
 * Periodic skills hand over to their own service. The storm uses neither: it rolls, launches and
 * deals each hit itself in a coroutine.
 */
#include "skills/heroes/damage_skills.h"

namespace Game::Skills::Executors {
namespace {

constexpr float SecondsBetweenDrops = 0.1f;
const Vector3 DropOffset{0, 10, 5};

}

BurstSkill::BurstSkill(const SkillServices& services, SkillTraits traits)
    : BurstSkill(services, traits, services.Behaviours.Burst()) {}

BurstSkill::BurstSkill(const SkillServices& services, SkillTraits traits, Behaviour behaviour)
    : HeroSkill(services, traits, std::move(behaviour)) {
  _behaviour->Follow(services.Burst.OnStartSkill);
}

void BurstSkill::Act(const SkillUse& use) {
  for (ICharacter* target : use.Targets) _services.Burst.DoBurstDamage(use.Caster, *target, use.Model, SkillType());
}

void BurstSkill::ShowCasterEffectOnHit() {
  On(_services.Burst.OnStartSkill, [this](BehaviourModel& hit) { ShowCasterEffect(*hit.From, hit.SkillModel); });
}

void BurstSkill::HealByDamage() {
  // Uses the damage reported at the end of the hit, so the heal follows what was dealt and not
  // what was rolled.
  On(_services.Burst.OnEndSkill, [this](BehaviourModel& hit) { _services.Recovery.Heal(*hit.From, hit.Damage); });
}

void BurstSkill::SplashDamage(ESplash look) {
  On(_services.Burst.OnEndSkill, [this, look](BehaviourModel& hit) {
    for (ICharacter* opponent : _services.Combat.LivingOpponents(*hit.From)) {
      // The main target has already taken the full hit, so it is left out of the splash.
      if (opponent == &hit.To) continue;
      if (look == ESplash::WithEffect) ShowEnemyEffect(*opponent, hit.SkillModel);
      // With a Value of 30, a hit of 200 passes 60 on to each of the others.
      _services.Combat.Deal(*hit.From, *opponent, {Share(hit.Damage, ValueOf(hit.SkillModel))});
    }
  });
}

ShellBurstSkill::ShellBurstSkill(const SkillServices& services, SkillTraits traits)
    : BurstSkill(services, traits, services.Behaviours.ShellBurst()) {}

void ShellBurstSkill::Act(const SkillUse& use) {
  for (ICharacter* target : use.Targets) {
    _services.Burst.DoShellBurstDamage(use.Caster, *target, use.Model, SkillType());
  }
}

NovaSkill::NovaSkill(const SkillServices& services, SkillTraits traits)
    : BurstSkill(services, traits, services.Behaviours.ShellBurst()) {}

void NovaSkill::Act(const SkillUse& use) {
  // Shown once per use, before any hit, however many targets there are. ShowCasterEffectOnHit
  // would show it once for each target.
  ShowCasterEffect(use.Caster, use.Model);
  BurstSkill::Act(use);
}

PeriodicSkill::PeriodicSkill(const SkillServices& services, SkillTraits traits)
    : PeriodicSkill(services, traits, services.Behaviours.Periodic()) {}

PeriodicSkill::PeriodicSkill(const SkillServices& services, SkillTraits traits, Behaviour behaviour)
    : HeroSkill(services, traits, std::move(behaviour)) {
  _behaviour->Follow(services.Periodic.OnStartSkill, services.Periodic.OnMergeSkill, services.Periodic.OnEndSkill);
}

void PeriodicSkill::Act(const SkillUse& use) {
  for (ICharacter* target : use.Targets) {
    _services.Periodic.DoPeriodicDamage(use.Caster, *target, use.Model, SkillType());
  }
}

void StormSkill::Act(const SkillUse& use) { _services.Routines.StartRoutine(SkillProcess(use)); }

// Takes `use` by value because the coroutine resumes after the caller's SkillUse is gone; a
// reference would dangle after the first wait.
Routine StormSkill::SkillProcess(SkillUse use) {
  for (ICharacter* target : use.Targets) {
    // Checked when the target's turn comes, since it may have died during earlier waits. Skipping
    // also skips the wait: five targets with two dead take three intervals, 0.3 seconds.
    if (!target->IsAlive()) continue;
    Drop(use.Caster, *target, use.Model);
    co_await Seconds{SecondsBetweenDrops};
  }
}

void StormSkill::Drop(ICharacter& caster, ICharacter& target, const ISkillModel& model) {
  // Rolled before launch and copied into the impact, so changes to the caster during the fall do
  // not alter the damage.
  const SkillHit hit = _services.Combat.Roll(caster, model);
  Shells::IShellController& shell = _services.Combat.TakeShell(model);
  const auto impact = [this, &caster, &target, &model, &shell, hit] {
    _services.Sounds.PlayClip(shell.Sound());
    _services.Visuals.ShowImpact(model.SkillEnemyEffectType(), target);
    _services.Combat.Deal(caster, target, hit);
  };
  // The shell starts above the target, so one at (2, 0, 3) is hit from (2, 10, 8). The speed comes
  // from the skill model.
  shell.Shoot(target.Position() + DropOffset, &target.CharacterView()->TakeDamageTransform, impact,
              ParamOf(model, ESkillParamsType::ShellSpeed));
}

}
