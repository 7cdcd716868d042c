/*
 * Defines the mage's skills on the shared families and binds them to the container. Nearly all of
 * the behaviour comes from the base classes; the structs choose the traits, the amounts and any
 * extra handlers. The damaging aura alone writes its own DoAura: it ticks over the targets
 * captured at the cast and listens for deaths in order to stop. The aims matter, since they decide
 * whether a hero may cast with nobody to hit.
 */
#include "skills/heroes/mage/mage_skills.h"

#include "skills/heroes/aura_skills.h"
#include "skills/heroes/buff_skills.h"
#include "skills/heroes/damage_skills.h"

namespace Game::Skills::Executors::Mage {

using enum ESkillType;
using enum AutoPlay::EAutoPlayState;

namespace First {

struct MageLightController final : BurstSkill {
  explicit MageLightController(const SkillServices& services)
      : BurstSkill(services, {MageLight, ECast::SkillRoll, EAim::Target, Medium}) {}
};

// Uses the family's default Periodic behaviour and its Act, so the burn is applied directly,
// without a projectile.
struct BurningController final : PeriodicSkill {
  explicit BurningController(const SkillServices& services)
      : PeriodicSkill(services, {MageBurning, ECast::SkillRoll, EAim::Target, Medium}) {}
};

// Cast with the Attack animation, so its wait comes from DelayBeforeAttack, unlike that of the
// other mage skills.
struct FireballController final : ShellBurstSkill {
  explicit FireballController(const SkillServices& services)
      : ShellBurstSkill(services, {MageFireball, ECast::Attack, EAim::Target, Medium}) {
    // Registered once for the life of the controller. When the fireball's hit ends, the other
    // living opponents take their share without showing the enemy effect.
    SplashDamage(ESplash::WithoutEffect);
  }
};

}

namespace Second {

// Area, not GuardedArea: a hero's storm is committed and its cooldown started even when no
// opponent is left, in which case nothing drops.
struct FireStormController final : StormSkill {
  explicit FireStormController(const SkillServices& services)
      : StormSkill(services, {MageStorm, ECast::SkillRoll, EAim::Area, AoeFull}) {}
};

// With GuardedArea, a hero who is dead or has no living opponent after the wait gives the burn up
// and pays no cooldown.
struct AoeBurningController final : PeriodicSkill {
  explicit AoeBurningController(const SkillServices& services)
      : PeriodicSkill(services, {MageAoeBurning, ECast::SkillRoll, EAim::GuardedArea, AoeFull}) {}
};

// The family shows the caster's effect first and then hits every opponent at once.
struct AoeLightController final : NovaSkill {
  explicit AoeLightController(const SkillServices& services)
      : NovaSkill(services, {MageAoeLight, ECast::SkillRoll, EAim::GuardedArea, AoeFull}) {}
};

}

namespace Third {

// Slows by taking PaceShare from each opponent and returning the same amount when the aura runs
// out. The aura below does the same with DamageShare.
struct MageSlowController final : WeakeningAuraSkill {
  explicit MageSlowController(const SkillServices& services)
      : WeakeningAuraSkill(services, MageSpeedReductionAura, AoeML, PaceShare) {}
};

struct MageAoeAuraController final : WeakeningAuraSkill {
  explicit MageAoeAuraController(const SkillServices& services)
      : WeakeningAuraSkill(services, MageDamageReductionAura, AoeML, DamageShare) {}
};

/// An aura that burns its targets every second. It ends with the caster's death, on either side.
struct MageAoeDamageAuraController final : AuraSkill {
  explicit MageAoeDamageAuraController(const SkillServices& services)
      : AuraSkill(services, {MageAoeDamageAura, ECast::SkillRoll, EAim::Area, AoeML}) {
    // Subscribed in the body, since the handler uses Auras(), which belongs to the base. It is
    // told of every death, whoever died, and passes that character to Abandon.
    _death = services.Damage.OnCharacterDie.Subscribe([this](ICharacter& character) { Auras().Abandon(character); });
  }

  void DoAura(const SkillUse& use, const SkillRecord& aura) override {
    // The ticks come after DoAura has returned, so `use` is copied, along with its list of
    // targets. Opponents who appear later are not in that list.
    Auras().TickEverySecond(aura, [this, use] {
      for (ICharacter* target : use.Targets) {
        // The dead are skipped but stay in the list, so a target revived while the aura lasts is
        // burned again.
        if (!target->IsAlive()) continue;
        ShowEnemyEffect(*target, use.Model);
        _services.Combat.Tick(use.Caster, *target, use.Model);
      }
    });
  }

 private:
  // As a member of the derived class it is destroyed before the base's _auras, which its handler
  // uses.
  Subscription _death;
};

}

namespace Fourth {

// The only one of the three buffs here with the Energy rule; the other two use Heal, even the one
// that raises damage.
struct MannaRegenerationController final : BuffSkill {
  explicit MannaRegenerationController(const SkillServices& services)
      : BuffSkill(services, MageMannaRegen, Energy, {ResourceRegenShare}) {}
};

struct MageHpRegenController final : BuffSkill {
  explicit MageHpRegenController(const SkillServices& services)
      : BuffSkill(services, MageHpRegen, Heal, {HpRegenShare}) {}
};

struct MageDamageController final : BuffSkill {
  explicit MageDamageController(const SkillServices& services)
      : BuffSkill(services, MageDamageBuff, Heal, {DamageShare}) {}
};

}

// A new skill must be added here as well as defined above, since defining the struct does not bind
// it.
void MageSkillsInstaller::Install(Container& container) const {
  container.Bind<First::MageLightController>();
  container.Bind<First::BurningController>();
  container.Bind<First::FireballController>();
  container.Bind<Second::FireStormController>();
  container.Bind<Second::AoeBurningController>();
  container.Bind<Second::AoeLightController>();
  container.Bind<Third::MageSlowController>();
  container.Bind<Third::MageAoeAuraController>();
  container.Bind<Third::MageAoeDamageAuraController>();
  container.Bind<Fourth::MannaRegenerationController>();
  container.Bind<Fourth::MageHpRegenController>();
  container.Bind<Fourth::MageDamageController>();
}

}
