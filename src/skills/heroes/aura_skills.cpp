/*
 * Runs skills whose effect stays with the caster for a set duration. Act registers the aura with
 * ActiveSkills and calls DoAura only when a new record comes back. The weakening variant takes an
 * amount from each target at once and leaves the giving back in the record's OnDone.
 */
#include "skills/heroes/aura_skills.h"

namespace Game::Skills::Executors {

// _auras is built from the three events, so they must stay declared before it. Follow waits for
// the body because the events do not exist yet while HeroSkill is being constructed.
AuraSkill::AuraSkill(const SkillServices& services, SkillTraits traits)
    : HeroSkill(services, traits, std::make_shared<EffectBehaviours::LastingBehaviour>(services.Visuals)),
      _auras(services.Records, ESkillParamsType::Duration, {_onStart, _onMerge, _onEnd}) {
  _behaviour->Follow(_onStart, _onMerge, _onEnd);
}

void AuraSkill::Act(const SkillUse& use) {
  const SkillRecord aura = _auras.Apply({.To = use.Caster, .SkillType = SkillType(), .SkillModel = use.Model},
                                        StatusEffects::EStatusEffectType::Buff);
  if (aura) DoAura(use, aura);
}

WeakeningAuraSkill::WeakeningAuraSkill(const SkillServices& services, ESkillType type, AutoPlay::EAutoPlayState rule,
                                       Amount amount)
    : AuraSkill(services, {type, ECast::SkillRoll, EAim::GuardedArea, rule}), _amount(amount) {}

void WeakeningAuraSkill::DoAura(const SkillUse& use, const SkillRecord& aura) {
  OrderedMap<const ICharacter*, float> taken;
  for (const ICharacter* target : use.Targets) {
    // The amount is measured once and remembered, so what is returned equals what was taken even
    // if the target's parameters change meanwhile.
    taken[target] = _amount.For(*target, use.Caster, use.Model);
    _services.Modifiers.RemoveParamEffect(*target, _amount.Param, taken[target]);
  }
  // Set before RunOut starts the countdown. The map is copied because the callback outlives this
  // call.
  aura->OnDone = [this, taken] {
    for (const auto& [target, amount] : taken) {
      // The hero may be revived, and must not come back weakened.
      if (target->IsAlive() || !target->IsEnemy()) _services.Modifiers.AddParamEffect(*target, _amount.Param, amount);
    }
  };
  Auras().RunOut(aura);
}

}
