/*
 * Registers the shared skill mechanics, and the services that they are built on, with the
 * container by their concrete classes.
 */
#include "skills/bases/base_skills_installer.h"

#include "skills/bases/aoe_buff_controller.h"
#include "skills/bases/base_skill_cooldown_controller.h"
#include "skills/bases/buff_controllers.h"
#include "skills/bases/burst_damage_controller.h"
#include "skills/bases/periodic_damage_controller.h"
#include "skills/bases/take_damage_controllers.h"
#include "skills/combat/skill_recovery.h"
#include "skills/heroes/skill_services.h"

namespace Game::Skills::Executors::Bases::inline Installers {

void BaseSkillsInstaller::Install(Container& container) const {
  container.Bind<AoeBuffController>();
  container.Bind<BaseSkillCooldownController>();
  container.Bind<BuffDurationController>();
  container.Bind<BuffHitController>();
  container.Bind<BurstDamageController>();
  container.Bind<PeriodicDamageController>();
  container.Bind<SkillTakeDamageController>();
  container.Bind<SkillTakeDamageDurationController>();
  // The controllers above take some of these in their constructors: those that keep records need
  // ActiveSkillServices, and the ones that deal damage, such as BurstDamageController, need
  // SkillCombat.
  container.Bind<ActiveSkillServices>();
  container.Bind<SkillCombat>();
  container.Bind<SkillRecovery>();
  container.Bind<SkillVisuals>();
  container.Bind<SkillServices>();
}

}
