/*
 * Connects the timed, per-hit and splash buff services to the common course of a skill. Each
 * constructor picks a behaviour and makes it follow the events of the service that Act will call,
 * so effects are driven by the mechanic and not by Act itself. Amounts are measured when Act or
 * Weaken runs, so they reflect the fighters at that moment.
 */
#include "skills/heroes/buff_skills.h"

namespace Game::Skills::Executors {

using AutoPlay::EAutoPlayState;

BuffSkill::BuffSkill(const SkillServices& services, ESkillType type, EAutoPlayState rule, Amounts amounts)
    : BuffSkill(services, type, rule, std::move(amounts), services.Behaviours.BuffDuration()) {}

BuffSkill::BuffSkill(const SkillServices& services, ESkillType type, EAutoPlayState rule, Amounts amounts,
                     Behaviour behaviour)
    : HeroSkill(services, {type, ECast::SkillRoll, EAim::Self, rule}, std::move(behaviour)),
      _amounts(std::move(amounts)) {
  Bases::IBuffDurationController& buffs = services.BuffDuration;
  // The behaviour must follow the service that Act uses; otherwise its effects would not match the
  // buff's start, merge and end.
  _behaviour->Follow(buffs.OnStartSkill, buffs.OnMergeSkill, buffs.OnSkillEnd);
}

void BuffSkill::Act(const SkillUse& use) {
  // The caster is passed twice, as the one measured and as the source, since a buff acts on its
  // own caster.
  _services.BuffDuration.DoBuff(Measure(_amounts, use.Caster, use.Caster, use.Model), use.Caster, use.Model,
                                SkillType());
}

DebuffSkill::DebuffSkill(const SkillServices& services, SkillTraits traits, Amounts amounts)
    : HeroSkill(services, traits, services.Behaviours.BuffDuration()), _amounts(std::move(amounts)) {
  // Only the start is followed here, unlike in the other families, so merges and ends of a debuff
  // do not reach the behaviour.
  _behaviour->Follow(services.BuffDuration.OnStartSkill);
}

void DebuffSkill::Act(const SkillUse& use) {
  for (ICharacter* target : use.Targets) Weaken(*target, use.Caster, use.Model);
}

// Kept apart from Act so that a subclass can weaken one target at a time of its choosing, such as
// when an arrow arrives. Here target and caster differ, and both feed the measurement.
void DebuffSkill::Weaken(ICharacter& target, const ICharacter& caster, const ISkillModel& model) {
  _services.BuffDuration.DoDeBuff(Measure(_amounts, target, caster, model), target, model, SkillType());
}

HitBuffSkill::HitBuffSkill(const SkillServices& services, ESkillType type, Amounts amounts)
    : HeroSkill(services, {type, ECast::SkillRoll, EAim::Self, EAutoPlayState::Medium}, services.Behaviours.BuffHit()),
      _amounts(std::move(amounts)) {
  _behaviour->Follow(services.BuffHit.OnStartSkill, services.BuffHit.OnSkillMerge, services.BuffHit.OnSkillEnd);
}

void HitBuffSkill::Act(const SkillUse& use) {
  _services.BuffHit.DoBuff(Measure(_amounts, use.Caster, use.Caster, use.Model), use.Caster, use.Model, SkillType());
}

// SelfWithTarget makes a living target a condition of the use, although Act passes only the caster
// on to the service.
SplashBuffSkill::SplashBuffSkill(const SkillServices& services, ESkillType type)
    : HeroSkill(services, {type, ECast::SkillRoll, EAim::SelfWithTarget, EAutoPlayState::AoeML},
                services.Behaviours.AoeBuff()) {
  _behaviour->Follow(services.AoeBuff.OnStartSkill, services.AoeBuff.OnMergeSkill, services.AoeBuff.OnSkillEnd);
}

void SplashBuffSkill::Act(const SkillUse& use) { _services.AoeBuff.DoAoeBuff(use.Caster, use.Model, SkillType()); }

WhileHitSkill::WhileHitSkill(const SkillServices& services, ESkillType type, EAutoPlayState rule)
    : HeroSkill(services, {type, ECast::SkillRoll, EAim::Self, rule}, services.Behaviours.TakeDamage()) {
  _behaviour->Follow(services.WhileHit.OnStartSkill, services.WhileHit.OnMergeSkill, services.WhileHit.OnEndSkill);
  // OnTakeDamage is pure virtual here, so it is called from within the handler, after
  // construction, and never directly in this constructor.
  On(services.WhileHit.OnTakeDamage, [this](BehaviourModel& hit) { OnTakeDamage(hit); });
}

void WhileHitSkill::Act(const SkillUse& use) {
  _services.WhileHit.DoActionOnTakeDamageDuration(use.Caster, use.Model, SkillType());
}

}
