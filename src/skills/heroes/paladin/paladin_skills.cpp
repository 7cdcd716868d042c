/*
 * Defines the paladin's skills as small structs in four slot namespaces and binds them in a
 * container. Most are only a constructor that hands a base skill its type, aim and autoplay state,
 * so what they do comes from the base and these arguments. PaladinHealController differs, since it
 * writes its own Act and works on the caster directly.
 */
#include "skills/heroes/paladin/paladin_skills.h"

#include "skills/heroes/aura_skills.h"
#include "skills/heroes/buff_skills.h"
#include "skills/heroes/damage_skills.h"

namespace Game::Skills::Executors::Paladin {

using enum ESkillType;
using enum AutoPlay::EAutoPlayState;

namespace First {

struct PaladinBurstController final : BurstSkill {
  explicit PaladinBurstController(const SkillServices& services)
      : BurstSkill(services, {PaladinLightHit, ECast::SkillRoll, EAim::Target, Medium}) {}
};

// The struct has the same name as its enumerator, and inside the struct that name means the
// struct. The skill type therefore has to be written with ESkillType in front, unlike in the
// neighbouring skills.
struct PaladinAoeBurst final : BurstSkill {
  explicit PaladinAoeBurst(const SkillServices& services)
      : BurstSkill(services, {ESkillType::PaladinAoeBurst, ECast::Attack, EAim::Target, AoeML}) {
    // Both options are set once, in the constructor, and hold for every later use of this skill
    // object.
    ShowCasterEffectOnHit();
    SplashDamage(ESplash::WithEffect);
  }
};

struct PaladinBurstHealController final : BurstSkill {
  explicit PaladinBurstHealController(const SkillServices& services)
      : BurstSkill(services, {PaladinHealBurst, ECast::Attack, EAim::Target, Medium}) {
    ShowCasterEffectOnHit();
    // The heal follows the damage of the hit, unlike PaladinHealController, whose heal depends on
    // the maximum health.
    HealByDamage();
  }
};

}

namespace Second {

struct LightWaveController final : NovaSkill {
  explicit LightWaveController(const SkillServices& services)
      : NovaSkill(services, {PaladinLightWave, ECast::SkillRoll, EAim::Area, AoeFull}) {}
};

struct PaladinSpeedAuraController final : WeakeningAuraSkill {
  explicit PaladinSpeedAuraController(const SkillServices& services)
      : WeakeningAuraSkill(services, PaladinSpeedReduceAura, AoeML, PaceShare) {}
};

struct PaladinDamageReduceController final : WeakeningAuraSkill {
  explicit PaladinDamageReduceController(const SkillServices& services)
      : WeakeningAuraSkill(services, PaladinDamageReduce, Heal, DamageShare) {}
};

}

namespace Third {

struct PaladinDamageIncreaseController final : BuffSkill {
  explicit PaladinDamageIncreaseController(const SkillServices& services)
      : BuffSkill(services, PaladinDamageIncrease, Medium, {DamageShare}) {}
};

struct PaladinSpeedController final : BuffSkill {
  explicit PaladinSpeedController(const SkillServices& services)
      : BuffSkill(services, PaladinSpeedIncrease, Medium, {PaceShare}) {}
};

// Carries under one skill type the two modifiers that the skills above carry singly, so both come
// and go as one buff.
struct BuffController final : BuffSkill {
  explicit BuffController(const SkillServices& services)
      : BuffSkill(services, PaladinComplexBuff, Medium, {DamageShare, PaceShare}) {}
};

}

namespace Fourth {

/// Heals a share of the maximum health.
struct PaladinHealController final : HeroSkill {
  explicit PaladinHealController(const SkillServices& services)
      : HeroSkill(services, {PaladinHeal, ECast::SkillRoll, EAim::Self, Heal}) {}

  void Act(const SkillUse& use) override {
    ShowCasterEffect(use.Caster, use.Model);
    // The share is taken from the maximum and not the current health, so a wounded caster gets the
    // same amount as a fresh one. With a MaxHp of 500 and a percentage of 20 the heal is 100.
    _services.Recovery.Heal(use.Caster, Share(use.Caster.Model()[ECharacterParams::MaxHp], PercentageOf(use.Model)));
  }
};

struct PaladinHpRegenController final : BuffSkill {
  explicit PaladinHpRegenController(const SkillServices& services)
      : BuffSkill(services, PaladinHpRegen, Heal, {HpRegenShare}) {}
};

/// Armour for the caster alone, with a shield that shows for as long as it lasts.
struct PaladinArmorController final : BuffSkill {
  // The last argument gives this buff its own effect behaviour, which the other buffs here leave
  // out.
  explicit PaladinArmorController(const SkillServices& services)
      : BuffSkill(services, PaladinArmorAura, AoeML, {ArmorPoints},
                  std::make_shared<EffectBehaviours::LastingBehaviour>(services.Visuals)) {}
};

}

// The bindings follow the order of the slots. A new skill needs a line here too, because declaring
// its struct does not bind it.
void PaladinSkillsInstaller::Install(Container& container) const {
  container.Bind<First::PaladinBurstController>();
  container.Bind<First::PaladinAoeBurst>();
  container.Bind<First::PaladinBurstHealController>();
  container.Bind<Second::LightWaveController>();
  container.Bind<Second::PaladinSpeedAuraController>();
  container.Bind<Second::PaladinDamageReduceController>();
  container.Bind<Third::PaladinDamageIncreaseController>();
  container.Bind<Third::PaladinSpeedController>();
  container.Bind<Third::BuffController>();
  container.Bind<Fourth::PaladinHealController>();
  container.Bind<Fourth::PaladinHpRegenController>();
  container.Bind<Fourth::PaladinArmorController>();
}

}
