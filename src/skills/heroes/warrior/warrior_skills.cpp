/*
 * Defines the warrior's skills in four slot namespaces and binds them in a container. Plain
 * bursts, buffs and debuffs only configure a base skill. The others add their own rules: a sweep
 * with plain rolls, an exchange of resource for health, an armour buff with an extra condition,
 * and two buffs that react when their bearer is wounded. WarriorDamageReturnController is the only
 * one here with state of its own, a flag that stops reflected hits from being reflected again.
 */
#include "skills/heroes/warrior/warrior_skills.h"

#include <algorithm>
#include <cmath>

#include "skills/heroes/buff_skills.h"
#include "skills/heroes/damage_skills.h"

namespace Game::Skills::Executors::Warrior {

using enum ESkillType;
using enum AutoPlay::EAutoPlayState;

namespace First {

struct BrutalAttackController final : BurstSkill {
  explicit BrutalAttackController(const SkillServices& services)
      : BurstSkill(services, {WarriorBurst, ECast::Attack, EAim::EngagedTarget, Medium}) {
    ShowCasterEffectOnHit();
  }
};

/// A sweep that hits every opponent, without the attack multiplier.
struct AoeBurstDamageController final : HeroSkill {
  explicit AoeBurstDamageController(const SkillServices& services)
      : HeroSkill(services, {WarriorAoeBurst, ECast::Attack, EAim::Area, AoeFull}) {}

  // The caster's effect comes before the loop, so it is shown once however many targets there are,
  // and also when there are none.
  void Act(const SkillUse& use) override {
    ShowCasterEffect(use.Caster, use.Model);
    for (ICharacter* target : use.Targets) {
      // Roll is called anew for each target, so the damage can differ between them.
      // WarlockAoeBurstHealController calls RollMultiplied at this point.
      _services.Combat.Deal(use.Caster, *target, _services.Combat.Roll(use.Caster, use.Model));
      ShowEnemyEffect(*target, use.Model);
    }
  }
};

struct WarriorAoeDamageController final : BurstSkill {
  explicit WarriorAoeDamageController(const SkillServices& services)
      : BurstSkill(services, {WarriorAoeDamage, ECast::Attack, EAim::EngagedTarget, Medium}) {
    SplashDamage(ESplash::WithEffect);
  }
};

}

namespace Second {

struct WarriorDmgIncreaseController final : BuffSkill {
  explicit WarriorDmgIncreaseController(const SkillServices& services)
      : BuffSkill(services, WarriorDamageIncrease, Medium, {DamageShare}) {}
};

struct WarriorDmgIncreaseHitController final : HitBuffSkill {
  explicit WarriorDmgIncreaseHitController(const SkillServices& services)
      : HitBuffSkill(services, WarriorDamageIncreaseHit, {DamageShare}) {}
};

struct WarriorAoeHitController final : SplashBuffSkill {
  explicit WarriorAoeHitController(const SkillServices& services) : SplashBuffSkill(services, WarriorAoeHit) {}
};

}

namespace Third {

struct WarriorPoisonController final : PeriodicSkill {
  explicit WarriorPoisonController(const SkillServices& services)
      : PeriodicSkill(services, {WarriorPoison, ECast::Attack, EAim::Target, Medium}) {}
};

/// Slows the target by a share of the warrior's own attack interval.
struct WarriorSlowController final : DebuffSkill {
  explicit WarriorSlowController(const SkillServices& services)
      : DebuffSkill(services, {WarriorSpeedReduction, ECast::SkillRoll, EAim::Target, Medium},
                    {{ECharacterParams::AutoAttackCooldown, EMeasure::OfCastersDefault}}) {}
};

/// Turns all the resource into health. The text shows the new health, not the gain.
struct WarriorResourceExchangeController final : HeroSkill {
  explicit WarriorResourceExchangeController(const SkillServices& services)
      : HeroSkill(services, {WarriorResourceExchange, ECast::SkillRoll, EAim::Self, Heal}) {}

  void Act(const SkillUse& use) override {
    ShowCasterEffect(use.Caster, use.Model);
    // The caster can be dead by now. Without this return the floor of 1 below would give a dead
    // fighter health again.
    if (!use.Caster.IsAlive()) return;
    auto& model = use.Caster.Model();
    // The sum is the new health and not the gain. With 40 resource, a percentage of 50 and 90
    // health it is 110, which the next step cuts to a MaxHp of 100.
    const float healed =
        Share(model[ECharacterParams::Resource], PercentageOf(use.Model)) + model[ECharacterParams::Hp];
    // Rounding down to 0 would leave a fighter who is neither alive nor has died.
    const float health = std::max(std::nearbyint(std::min(healed, model[ECharacterParams::MaxHp])), 1.0f);
    _services.Recovery.ShowHeal(use.Caster, health);
    // All the resource goes, even where the cap cut the heal: in that example 40 is spent for 10
    // health. The sum must be worked out before this line, because model is the caster's live
    // data.
    model.SetParamValue(ECharacterParams::Resource, 0);
    model.SetParamValue(ECharacterParams::Hp, health);
  }
};

}

namespace Fourth {

/// Lifts the armour to the percentage, and is refused when it is there already.
struct ArmorController final : BuffSkill {
  explicit ArmorController(const SkillServices& services)
      : BuffSkill(services, WarriorArmor, Heal, {{ECharacterParams::Armor, EMeasure::UpToPoints}}) {}

  bool CanBegin(const ICharacter& caster, const ISkillModel& model) const override {
    // The base check still applies and comes first. At a percentage of 30 a caster with 29 armour
    // may begin, and one with 30 may not.
    return BuffSkill::CanBegin(caster, model) && caster.Model()[ECharacterParams::Armor] < PercentageOf(model);
  }
};

/// Sends a share of every wound back to the attacker.
struct WarriorDamageReturnController final : WhileHitSkill {
  explicit WarriorDamageReturnController(const SkillServices& services)
      : WhileHitSkill(services, WarriorDamageMirror, Medium) {}

  // The roles swap here: the bearer who was hit becomes the source, and the attacker becomes the
  // target.
  void OnTakeDamage(const BehaviourModel& hit) override {
    // Two mirrors in a duel would pass one hit back and forth without end.
    if (_isReflecting) return;
    // The flag belongs to this object and not to one fighter, so a hit that Deal raises in turn is
    // ignored whichever side it lands on.
    _isReflecting = true;
    // With a percentage of 25 a hit of 40 sends back 10. The bearer's own wound is not reduced, as
    // the hit is only read.
    _services.Combat.Deal(hit.To, *hit.From,
                          {.Damage = Share(hit.Damage, PercentageOf(hit.SkillModel)), .Flinches = false});
    // Cleared as soon as Deal returns, so the next ordinary hit is reflected again.
    _isReflecting = false;
  }

 private:
  bool _isReflecting = false;
};

/// Gives `Value` resource for every hit received.
struct WarriorResourceReturnController final : WhileHitSkill {
  explicit WarriorResourceReturnController(const SkillServices& services)
      : WhileHitSkill(services, WarriorResourceReturn, Energy) {}

  // The amount does not depend on the damage, so many small hits give more than one large hit.
  void OnTakeDamage(const BehaviourModel& hit) override { AddResource(hit.To, ValueOf(hit.SkillModel)); }
};

}

// Lists the skills slot by slot, and each new one must be added here to be bound.
void WarriorSkillsInstaller::Install(Container& container) const {
  container.Bind<First::BrutalAttackController>();
  container.Bind<First::AoeBurstDamageController>();
  container.Bind<First::WarriorAoeDamageController>();
  container.Bind<Second::WarriorDmgIncreaseController>();
  container.Bind<Second::WarriorDmgIncreaseHitController>();
  container.Bind<Second::WarriorAoeHitController>();
  container.Bind<Third::WarriorPoisonController>();
  container.Bind<Third::WarriorSlowController>();
  container.Bind<Third::WarriorResourceExchangeController>();
  container.Bind<Fourth::ArmorController>();
  container.Bind<Fourth::WarriorDamageReturnController>();
  container.Bind<Fourth::WarriorResourceReturnController>();
}

}
