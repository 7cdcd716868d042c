#pragma once

#include "skills/heroes/hero_skill.h"

namespace Game::Skills::Executors {

/// Whether those who are splashed show the skill's enemy effect.
enum class ESplash { WithEffect, WithoutEffect };

/// One instant hit on each target, with the extras that several such skills share.
class BurstSkill : public HeroSkill {
 protected:
  BurstSkill(const SkillServices& services, SkillTraits traits);
  BurstSkill(const SkillServices& services, SkillTraits traits, Behaviour behaviour);

  void Act(const SkillUse& use) override;

  /// Shows the skill's own effect on the caster as each hit lands.
  void ShowCasterEffectOnHit();
  /// Heals the caster by the damage each hit dealt.
  void HealByDamage();
  /// Passes `Value` percent of the damage dealt on to every other living opponent, whose armour reduces it again.
  void SplashDamage(ESplash look);
};

/// A projectile at each target, which hits when it arrives.
class ShellBurstSkill : public BurstSkill {
 protected:
  ShellBurstSkill(const SkillServices& services, SkillTraits traits);

  void Act(const SkillUse& use) override;
};

/// An effect on the caster, then an instant hit on each target.
class NovaSkill : public BurstSkill {
 protected:
  NovaSkill(const SkillServices& services, SkillTraits traits);

  void Act(const SkillUse& use) override;
};

/// Damage over time on each target.
class PeriodicSkill : public HeroSkill {
 protected:
  PeriodicSkill(const SkillServices& services, SkillTraits traits);
  PeriodicSkill(const SkillServices& services, SkillTraits traits, Behaviour behaviour);

  void Act(const SkillUse& use) override;
};

/// Drops a projectile on each opponent in turn. Its damage is fixed at launch and has no attack multiplier. The caster
/// is free as soon as the first one falls, and the storm outlives the caster.
class StormSkill : public HeroSkill {
 protected:
  using HeroSkill::HeroSkill;

  void Act(const SkillUse& use) override;

 private:
  Routine SkillProcess(SkillUse use);
  void Drop(ICharacter& caster, ICharacter& target, const ISkillModel& model);
};

}
