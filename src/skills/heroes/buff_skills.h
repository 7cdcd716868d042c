#pragma once

#include "skills/heroes/amounts.h"
#include "skills/heroes/hero_skill.h"

namespace Game::Skills::Executors {

/// Raises the caster's parameters for a time.
class BuffSkill : public HeroSkill {
 protected:
  BuffSkill(const SkillServices& services, ESkillType type, AutoPlay::EAutoPlayState rule, Amounts amounts);
  BuffSkill(const SkillServices& services, ESkillType type, AutoPlay::EAutoPlayState rule, Amounts amounts,
            Behaviour behaviour);

  void Act(const SkillUse& use) override;

 private:
  const Amounts _amounts;
};

/// Lowers each target's parameters for a time.
class DebuffSkill : public HeroSkill {
 protected:
  DebuffSkill(const SkillServices& services, SkillTraits traits, Amounts amounts);

  void Act(const SkillUse& use) override;
  void Weaken(ICharacter& target, const ICharacter& caster, const ISkillModel& model);

 private:
  const Amounts _amounts;
};

/// Raises the caster's parameters for a number of its hits.
class HitBuffSkill : public HeroSkill {
 protected:
  HitBuffSkill(const SkillServices& services, ESkillType type, Amounts amounts = {});

  void Act(const SkillUse& use) override;

 private:
  const Amounts _amounts;
};

/// Makes the caster's next basic hits splash.
class SplashBuffSkill : public HeroSkill {
 protected:
  SplashBuffSkill(const SkillServices& services, ESkillType type);

  void Act(const SkillUse& use) override;
};

/// Answers every hit that the caster receives for a time.
class WhileHitSkill : public HeroSkill {
 protected:
  WhileHitSkill(const SkillServices& services, ESkillType type, AutoPlay::EAutoPlayState rule);

  void Act(const SkillUse& use) override;
  /// `From` is the attacker, `To` the bearer and `Damage` the wound after armour.
  virtual void OnTakeDamage(const BehaviourModel& hit) = 0;
};

}
