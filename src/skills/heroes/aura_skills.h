#pragma once

#include "skills/heroes/amounts.h"
#include "skills/heroes/hero_skill.h"

namespace Game::Skills::Executors {

/// A skill that its caster bears, and that acts on the opponents who were alive at the cast. A second cast renews the
/// time and reaches nobody new.
class AuraSkill : public HeroSkill {
 protected:
  AuraSkill(const SkillServices& services, SkillTraits traits);

  /// Sets a new aura to work.
  virtual void DoAura(const SkillUse& use, const SkillRecord& aura) = 0;

  ActiveSkills& Auras() { return _auras; }

 private:
  void Act(const SkillUse& use) final;

  BehaviourEvent _onStart;
  BehaviourEvent _onMerge;
  BehaviourEvent _onEnd;
  ActiveSkills _auras;
};

/// An aura that lowers one parameter of each opponent. It runs its full time even if the caster dies.
class WeakeningAuraSkill : public AuraSkill {
 protected:
  WeakeningAuraSkill(const SkillServices& services, ESkillType type, AutoPlay::EAutoPlayState rule, Amount amount);

 private:
  void DoAura(const SkillUse& use, const SkillRecord& aura) override;

  const Amount _amount;
};

}
