/*
 * Turns the shared skill families into concrete archer skills and binds them to the container. A
 * struct hands its traits (type, cast, aim, auto-play rule) to a family constructor, and the
 * inherited Execute then waits, aims and calls Act. Where the family's Act does not fit, the
 * struct overrides it and calls the mechanic's service directly. Reactions to a landed hit are
 * handlers on the shared Burst events, registered once in the constructor and filtered by skill
 * type.
 */
#include "skills/heroes/archer/archer_skills.h"

#include "skills/heroes/archer/fast_shot_controller.h"
#include "skills/heroes/buff_skills.h"
#include "skills/heroes/damage_skills.h"

namespace Game::Skills::Executors::Archer {

using enum ESkillType;
using enum AutoPlay::EAutoPlayState;

namespace First {

struct ArrowController final : ShellBurstSkill {
  explicit ArrowController(const SkillServices& services)
      : ShellBurstSkill(services, {ArcherArrow, ECast::Attack, EAim::EngagedTarget, Medium}) {}
};

/// Damage over time that arrives by arrow.
struct ArrowBurnController final : PeriodicSkill {
  // ShellPeriodic replaces the family's default Periodic behaviour, to match the shell-borne call
  // in Act.
  explicit ArrowBurnController(const SkillServices& services)
      : PeriodicSkill(services, {ArcherArrowBurn, ECast::Attack, EAim::Target, Medium},
                      services.Behaviours.ShellPeriodic()) {}

  // EAim::Target gives a list of exactly one fighter, or no use at all and then no Act, so front()
  // always has an element here.
  void Act(const SkillUse& use) override {
    _services.Periodic.DoPeriodicShellDamage(use.Caster, *use.Targets.front(), use.Model, SkillType());
  }
};

/// An arrow that heals the archer by the damage it deals.
struct ArrowRecoveryController final : ShellBurstSkill {
  explicit ArrowRecoveryController(const SkillServices& services)
      : ShellBurstSkill(services, {ArcherArrowRecovery, ECast::Attack, EAim::EngagedTarget, Medium}) {
    ShowCasterEffectOnHit();
    // Burst.OnEndSkill is raised for other burst skills too; On lets through only hits of
    // ArcherArrowRecovery. The heal equals hit.Damage, so a hit of 40 gives the archer 40 health
    // and shows 40.
    On(services.Burst.OnEndSkill, [this](BehaviourModel& hit) {
      AddHealth(*hit.From, hit.Damage);
      _services.Recovery.ShowHeal(*hit.From, hit.Damage);
    });
  }
};

}

namespace Second {

/// An arrow at every enemy, which slows it on arrival and does no damage.
struct SplitDeBuffController final : DebuffSkill {
  explicit SplitDeBuffController(const SkillServices& services)
      : DebuffSkill(services, {ArcherAoeDebuff, ECast::Attack, EAim::GuardedArea, AoeFull}, {PaceShare}) {}

  void Act(const SkillUse& use) override {
    for (ICharacter* target : use.Targets) {
      // Each target gets a shell of its own, and the callback below keeps a reference to it in
      // order to read its effect type on arrival.
      Shells::IShellController& shell = _services.Combat.TakeShell(use.Model);
      // The callback runs after Act has returned, so it copies `use`. The copy still refers to the
      // same caster and model, which must outlive the flight.
      Shoot(shell, use.Caster, *target, use.Model, [this, use, target, &shell] {
        _services.Visuals.Show(shell.EffectType(), *target);
        Weaken(*target, use.Caster, use.Model);
      });
    }
  }
};

// The inherited Act sends one shell to each living opponent. With GuardedArea, a hero who finds
// none after the wait is only unlocked, with no cooldown started.
struct SplitShotController final : ShellBurstSkill {
  explicit SplitShotController(const SkillServices& services)
      : ShellBurstSkill(services, {ArcherSplitShot, ECast::Attack, EAim::GuardedArea, AoeML}) {}
};

}

namespace Third {

/// Multiplies the next hits. The percentage is the whole multiplier, so 150 adds a half.
struct ArrowHitController final : HitBuffSkill {
  explicit ArrowHitController(const SkillServices& services) : HitBuffSkill(services, ArcherHitBuff) {}

  void Act(const SkillUse& use) override {
    // The service takes the added share, not the multiplier: 150 gives (150 - 100) / 100 = 0.5,
    // 100 gives 0, and anything under 100 turns negative. This override leaves the family's
    // amounts unused, which is why none are passed to its constructor.
    _services.BuffHit.DoAttackBuff((PercentageOf(use.Model) - 100) / 100, use.Caster, use.Model, SkillType());
  }
};

// Keeps the family's Act, which measures CertainCrit with the archer as both target and caster.
struct CritArrowsController final : HitBuffSkill {
  explicit CritArrowsController(const SkillServices& services)
      : HitBuffSkill(services, ArcherCritBuff, {CertainCrit}) {}
};

// The buff goes to the archer, yet the family aims with SelfWithTarget, so the use is given up
// when no living target is found.
struct AoeArrowsController final : SplashBuffSkill {
  explicit AoeArrowsController(const SkillServices& services) : SplashBuffSkill(services, ArcherAoeArrows) {}
};

}

namespace Fourth {

struct EvadeIncreaserController final : BuffSkill {
  explicit EvadeIncreaserController(const SkillServices& services)
      : BuffSkill(services, ArcherEvade, Heal, {DodgePoints}) {}
};

struct ArmorIncreaserController final : BuffSkill {
  explicit ArmorIncreaserController(const SkillServices& services)
      : BuffSkill(services, ArcherArmor, Heal, {ArmorPoints}) {}
};

// Differs from the two buffs above in its auto-play rule as well as its amount: Medium instead of
// Heal.
struct DamageIncreaseController final : BuffSkill {
  explicit DamageIncreaseController(const SkillServices& services)
      : BuffSkill(services, ArcherDamageIncrease, Medium, {DamageShare}) {}
};

}

void ArcherSkillInstaller::Install(Container& container) const {
  container.Bind<First::ArrowController>();
  container.Bind<First::ArrowBurnController>();
  container.Bind<First::ArrowRecoveryController>();
  // This one is defined in its own source file, because it replaces the whole of Execute and not
  // just Act.
  container.Bind<Second::FastShotController>();
  container.Bind<Second::SplitDeBuffController>();
  container.Bind<Second::SplitShotController>();
  container.Bind<Third::ArrowHitController>();
  container.Bind<Third::CritArrowsController>();
  container.Bind<Third::AoeArrowsController>();
  container.Bind<Fourth::EvadeIncreaserController>();
  container.Bind<Fourth::ArmorIncreaserController>();
  container.Bind<Fourth::DamageIncreaseController>();
}

}
