/*
 * Deals a single hit, either at once or when a projectile lands. Both ways end in Strike.
 */
#include "skills/bases/burst_damage_controller.h"

namespace Game::Skills::Executors::Bases::inline Controllers {

void BurstDamageController::DoBurstDamage(ICharacter& from, ICharacter& to, const ISkillModel& skillModel,
                                          ESkillType skillType) {
  Strike({.From = &from, .To = to, .SkillType = skillType, .SkillModel = skillModel});
}

void BurstDamageController::DoShellBurstDamage(ICharacter& from, ICharacter& to, const ISkillModel& skillModel,
                                               ESkillType skillType) {
  Shells::IShellController& shell = _combat.TakeShell(skillModel);
  BehaviourModel burst{
      .From = &from, .To = to, .SkillType = skillType, .SkillModel = skillModel, .ShellController = &shell};
  OnShellShoot.Raise(burst);
  // The callback keeps its own copy of the burst, as the local one is gone by the time the shell
  // lands.
  Shoot(shell, from, to, skillModel, [this, burst]() mutable {
    OnShellCollide.Raise(burst);
    Strike(burst);
  });
}

void BurstDamageController::Strike(BehaviourModel burst) {
  // Tested at the moment of the hit, since the target may die while the shell flies. The collision
  // has been raised by then.
  if (!burst.To.IsAlive()) return;
  OnStartSkill.Raise(burst);
  burst.Damage = _combat.Deal(*burst.From, burst.To, _combat.RollMultiplied(*burst.From, burst.SkillModel));
  OnEndSkill.Raise(burst);
}

}
