#pragma once

#include "skills/heroes/hero_skill.h"

namespace Game::Skills::Executors::Archer::Second {

/// A series of arrows at one target, each counting as a basic hit. It is paid for at once, and holds the caster until
/// the last arrow or until either of the two dies.
class FastShotController final : public HeroSkill {
 public:
  explicit FastShotController(const SkillServices& services);

  void Execute(ICharacter& character, const ISkillModel& skillModel, Action unlockAction, Action onUseSkill) override;

 private:
  struct Series {
    const ICharacter* Target;
    Action Unlock;
    RoutineHandle Routine;
  };

  void Act(const SkillUse& use) override;
  Routine ShootArrows(ICharacter& from, ICharacter& to, const ISkillModel& model);
  void Loose(ICharacter& from, ICharacter& to, const ISkillModel& model);
  void OnCharacterDie(const ICharacter& character);
  void EndSeries(const ICharacter& caster);

  OrderedMap<const ICharacter*, std::shared_ptr<Series>> _series;
  Subscription _death;
};

}
