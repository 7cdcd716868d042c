/*
 * Defines the warlock's skills in four slot namespaces and binds them in a container. Most only
 * configure a shared base for bursts, periodic damage, buffs or debuffs. Two write their own Act:
 * the area burst sums the damage it deals and gives it to the caster as health, and the life
 * exchange pays health for resource. The exchange uses one price calculation for its checks and
 * for the payment, so that they agree.
 */
#include "skills/heroes/warlock/warlock_skills.h"

#include "skills/heroes/buff_skills.h"
#include "skills/heroes/damage_skills.h"

namespace Game::Skills::Executors::Warlock {

using enum ESkillType;
using enum AutoPlay::EAutoPlayState;

namespace First {

struct WarlockBurstDamage final : ShellBurstSkill {
  explicit WarlockBurstDamage(const SkillServices& services)
      : ShellBurstSkill(services, {WarlockBurst, ECast::Attack, EAim::EngagedTarget, Medium}) {}
};

struct LifeStealController final : ShellBurstSkill {
  explicit LifeStealController(const SkillServices& services)
      : ShellBurstSkill(services, {WarlockLifeSteal, ECast::Attack, EAim::Target, Medium}) {
    ShowCasterEffectOnHit();
    // The heal is tied to the damage of this one hit, while WarlockAoeBurstHealController has to
    // add up several hits itself.
    HealByDamage();
  }
};

struct SpoilageController final : PeriodicSkill {
  explicit SpoilageController(const SkillServices& services)
      : PeriodicSkill(services, {WarlockPeriodicDamage, ECast::SkillRoll, EAim::EngagedTarget, Medium}) {}
};

}

namespace Second {

struct WarlockAoeBurstController final : StormSkill {
  explicit WarlockAoeBurstController(const SkillServices& services)
      : StormSkill(services, {WarlockAoeBurst, ECast::Attack, EAim::Area, AoeFull}) {}
};

struct WarlockAoePeriodicController final : PeriodicSkill {
  explicit WarlockAoePeriodicController(const SkillServices& services)
      : PeriodicSkill(services, {WarlockAoePeriodic, ECast::Attack, EAim::GuardedArea, AoeFull}) {}
};

/// Hits every opponent and heals the caster by the sum.
struct WarlockAoeBurstHealController final : HeroSkill {
  explicit WarlockAoeBurstHealController(const SkillServices& services)
      : HeroSkill(services, {WarlockAoeBurstHeal, ECast::Attack, EAim::GuardedArea, AoeFull}) {}

  // Damage has to be dealt to all the targets before the heal, because the sum is complete only
  // after the loop. With no targets the sum stays 0 and the caster's effect is still shown.
  void Act(const SkillUse& use) override {
    float dealt = 0;
    for (ICharacter* target : use.Targets) {
      ShowEnemyEffect(*target, use.Model);
      // Each target gets its own roll. What counts for the heal is the value that Deal returns and
      // not the roll, so returns of 30, 20 and 0 heal 50.
      dealt += _services.Combat.Deal(use.Caster, *target, _services.Combat.RollMultiplied(use.Caster, use.Model));
    }
    _services.Recovery.ShowHeal(use.Caster, dealt);
    ShowCasterEffect(use.Caster, use.Model);
    // The health is added here separately, since ShowHeal above is given the number only to show
    // it.
    AddHealth(use.Caster, dealt);
  }
};

}

namespace Third {

struct WarlockDamageReduceController final : DebuffSkill {
  explicit WarlockDamageReduceController(const SkillServices& services)
      : DebuffSkill(services, {WarlockDamageReduce, ECast::SkillRoll, EAim::Target, Medium}, {DamageShare}) {}
};

struct WarlockSpeedReductionController final : DebuffSkill {
  explicit WarlockSpeedReductionController(const SkillServices& services)
      : DebuffSkill(services, {WarlockSpeedReduce, ECast::SkillRoll, EAim::Target, Medium}, {PaceShare}) {}
};

// Puts both modifiers of the two skills above under one skill type, so they act as one debuff.
struct WarlockComplexReductionController final : DebuffSkill {
  explicit WarlockComplexReductionController(const SkillServices& services)
      : DebuffSkill(services, {WarlockComplexReduction, ECast::SkillRoll, EAim::Target, Medium},
                    {PaceShare, DamageShare}) {}
};

}

namespace Fourth {

/// Buys resource with `Value` percent of the maximum health. The caster must survive the price both before and after
/// the wait, in which it can be wounded.
struct WarlockLifeExchangeController final : HeroSkill {
  explicit WarlockLifeExchangeController(const SkillServices& services)
      : HeroSkill(services, {WarlockLifeExchange, ECast::SkillRoll, EAim::Self, HealMore}) {}

  // Depends on the maximum health, so wounds do not make the exchange cheaper. With a MaxHp of 200
  // and a Value of 25 the price is 50.
  static float Price(const ICharacter& caster, const ISkillModel& model) {
    return Share(caster.Model()[ECharacterParams::MaxHp], ValueOf(model));
  }

  // Uses the same test as CanCommit, so the two can differ only when the caster's health has
  // changed in between.
  bool CanBegin(const ICharacter& caster, const ISkillModel& model) const override { return CanCommit(caster, model); }

  bool CanCommit(const ICharacter& caster, const ISkillModel& model) const override {
    // The comparison is strict, as paying may not leave 0 health. At a price of 50, a caster with
    // 50 health is refused and one with 51 is left with 1.
    return caster.Model()[ECharacterParams::Hp] - Price(caster, model) > 0;
  }

  void Act(const SkillUse& use) override { LifeExchange(use.Caster, use.Model, Price(use.Caster, use.Model)); }

  // Does not check the price itself. It relies on CanCommit having passed, and a larger healthLoss
  // would take the health to 0 or below.
  void LifeExchange(ICharacter& caster, const ISkillModel& skill, float healthLoss) {
    auto& model = caster.Model();
    ShowCasterEffect(caster, skill);
    _services.Recovery.ShowHeal(caster, healthLoss);
    // The price is written straight to the health and does not go through Combat, so it is not
    // dealt as a hit.
    model.SetParamValue(ECharacterParams::Hp, model[ECharacterParams::Hp] - healthLoss);
    // The gain comes from Percentage and the price from Value, so the two are tuned apart. With a
    // MaxResource of 100 and a percentage of 30 the gain is 30, whatever health was paid.
    AddResource(caster, Share(model[ECharacterParams::MaxResource], PercentageOf(skill)));
  }
};

struct WarlockArmorController final : BuffSkill {
  explicit WarlockArmorController(const SkillServices& services)
      : BuffSkill(services, WarlockArmor, Heal, {ArmorPoints}) {}
};

struct WarlockDmgIncreaseController final : BuffSkill {
  explicit WarlockDmgIncreaseController(const SkillServices& services)
      : BuffSkill(services, WarlockDamageIncrease, Heal, {DamageShare}) {}
};

}

// Binds the skills slot by slot. A skill left out of this list would be declared but not bound.
void WarlockSkillsInstaller::Install(Container& container) const {
  container.Bind<First::WarlockBurstDamage>();
  container.Bind<First::LifeStealController>();
  container.Bind<First::SpoilageController>();
  container.Bind<Second::WarlockAoeBurstController>();
  container.Bind<Second::WarlockAoePeriodicController>();
  container.Bind<Second::WarlockAoeBurstHealController>();
  container.Bind<Third::WarlockDamageReduceController>();
  container.Bind<Third::WarlockSpeedReductionController>();
  container.Bind<Third::WarlockComplexReductionController>();
  container.Bind<Fourth::WarlockLifeExchangeController>();
  container.Bind<Fourth::WarlockArmorController>();
  container.Bind<Fourth::WarlockDmgIncreaseController>();
}

}
