/*
 * Defines the rogue's skills in four slot namespaces and binds them in a container. Most pass a
 * skill type, an autoplay state and a list of modifiers to a base skill, and the base does the
 * work. Two add a reaction of their own: one burst gives resource when its hit ends, and one buff
 * heals its bearer on each wound. Both take the fighter and the skill's numbers from the hit they
 * receive, so they keep no state between hits.
 */
#include "skills/heroes/roge/roge_skills.h"

#include <algorithm>

#include "skills/heroes/buff_skills.h"
#include "skills/heroes/damage_skills.h"

namespace Game::Skills::Executors::Robber {

using enum ESkillType;
using enum AutoPlay::EAutoPlayState;

namespace First {

struct RogeBurstController final : BurstSkill {
  explicit RogeBurstController(const SkillServices& services)
      : BurstSkill(services, {RogeBurst, ECast::Attack, EAim::EngagedTarget, Medium}) {}
};

struct RogePoisonController final : PeriodicSkill {
  explicit RogePoisonController(const SkillServices& services)
      : PeriodicSkill(services, {RogePoison, ECast::Attack, EAim::Target, Medium}) {}
};

/// A hit that gives `Value` resource, whatever damage it does.
struct RogeBurstEnergyController final : BurstSkill {
  explicit RogeBurstEnergyController(const SkillServices& services)
      : BurstSkill(services, {RogeBurstEnergy, ECast::Attack, EAim::EngagedTarget, Medium}) {
    // The handler captures nothing: the caster and the amount both come from the hit. Damage is
    // not read, so with a Value of 15 a hit for 0 and a hit for 80 both give 15.
    On(services.Burst.OnEndSkill, [](BehaviourModel& hit) { AddResource(*hit.From, ValueOf(hit.SkillModel)); });
  }
};

}

namespace Second {

struct RogeAttackSpeedController final : BuffSkill {
  explicit RogeAttackSpeedController(const SkillServices& services)
      : BuffSkill(services, RogeAttackSpeed, Medium, {PaceShare}) {}
};

// The struct hides the enumerator of the same name, so the skill type is written in full in the
// constructor.
struct RogeAoeHitDamage final : SplashBuffSkill {
  explicit RogeAoeHitDamage(const SkillServices& services) : SplashBuffSkill(services, ESkillType::RogeAoeHitDamage) {}
};

// The modifier belongs to a hit buff and not to a timed one like RogeAttackSpeedController, so it
// is tied to hits.
struct RogeCriticalController final : HitBuffSkill {
  explicit RogeCriticalController(const SkillServices& services)
      : HitBuffSkill(services, RogeCritical, {CertainCrit}) {}
};

}

namespace Third {

struct RogeDamageReductionController final : DebuffSkill {
  explicit RogeDamageReductionController(const SkillServices& services)
      : DebuffSkill(services, {RogeDamageReduce, ECast::SkillRoll, EAim::Target, Medium}, {DamageShare}) {}
};

struct RogeSpeedReductionController final : DebuffSkill {
  explicit RogeSpeedReductionController(const SkillServices& services)
      : DebuffSkill(services, {RogeSpeedReduction, ECast::SkillRoll, EAim::Target, Medium}, {PaceShare}) {}
};

/// Heals a share of every wound, and at least 1.
struct RogeHpReturnController final : WhileHitSkill {
  explicit RogeHpReturnController(const SkillServices& services) : WhileHitSkill(services, RogeHpReturn, Medium) {}

  // The bearer of the buff is the one who was hit, so the heal goes to hit.To and the attacker
  // plays no part.
  void OnTakeDamage(const BehaviourModel& hit) override {
    // With a percentage of 20 a wound of 50 heals 10. A wound of 3 would heal only 0.6, and the
    // floor lifts that to 1.
    _services.Recovery.Heal(hit.To, std::max(Share(hit.Damage, PercentageOf(hit.SkillModel)), 1.0f));
  }
};

}

namespace Fourth {

struct RogeEvadeController final : BuffSkill {
  explicit RogeEvadeController(const SkillServices& services) : BuffSkill(services, RogeEvade, Heal, {DodgePoints}) {}
};

// Raises the regeneration of resource over time, whereas RogeBurstEnergyController gives a fixed
// amount at once.
struct RogeEnergyRecoveryController final : BuffSkill {
  explicit RogeEnergyRecoveryController(const SkillServices& services)
      : BuffSkill(services, RogeEnergyRecovery, Energy, {ResourceRegenShare}) {}
};

struct RogeDamageIncreaseController final : BuffSkill {
  explicit RogeDamageIncreaseController(const SkillServices& services)
      : BuffSkill(services, RogeDamageIncrease, Heal, {DamageShare}) {}
};

}

// Each slot's three skills are bound together, in the order of the namespaces above.
void RogeSkillsInstaller::Install(Container& container) const {
  container.Bind<First::RogeBurstController>();
  container.Bind<First::RogePoisonController>();
  container.Bind<First::RogeBurstEnergyController>();
  container.Bind<Second::RogeAttackSpeedController>();
  container.Bind<Second::RogeAoeHitDamage>();
  container.Bind<Second::RogeCriticalController>();
  container.Bind<Third::RogeDamageReductionController>();
  container.Bind<Third::RogeSpeedReductionController>();
  container.Bind<Third::RogeHpReturnController>();
  container.Bind<Fourth::RogeEvadeController>();
  container.Bind<Fourth::RogeEnergyRecoveryController>();
  container.Bind<Fourth::RogeDamageIncreaseController>();
}

}
