#pragma once

#include "skills/combat/skill_numbers.h"
#include "skills/heroes/skill_services.h"

namespace Game::Skills::Executors {

/// The caster's animation, each with its own wait before the skill acts.
enum class ECast { Attack, SkillRoll };

/// Whom a skill acts on, and what it needs in order to take place.
enum class EAim {
  Self,
  /// The caster, provided there is a living target.
  SelfWithTarget,
  Target,
  /// The target, and the cast does not even begin unless a living enemy is engaged.
  EngagedTarget,
  /// Every living opponent, even if there is none.
  Area,
  /// Every living opponent. The hero gives up when there is none, or when dead.
  GuardedArea,
};

/// What tells a skill from the others of its family.
struct SkillTraits {
  ESkillType Type;
  ECast Cast;
  EAim Aim;
  AutoPlay::EAutoPlayState Rule;
};

/// One use of a skill at the moment it acts.
struct SkillUse {
  ICharacter& Caster;
  const ISkillModel& Model;
  /// Those it acts on: the caster, the target or the opponents.
  std::vector<ICharacter*> Targets;
};

/// The course of every hero skill: cast, wait, aim, commit, act, release the caster and pay. A use that fails a test
/// only releases the caster. One who dies during the wait still completes the use.
class HeroSkill : public ISkillController {
 public:
  ESkillType SkillType() const final { return _traits.Type; }
  AutoPlay::EAutoPlayState AutoPlayState() const final { return _traits.Rule; }
  void Execute(ICharacter& character, const ISkillModel& skillModel, Action unlockAction, Action onUseSkill) override;

 protected:
  using Behaviour = std::shared_ptr<EffectBehaviours::EffectBehaviour>;

  HeroSkill(const SkillServices& services, SkillTraits traits, Behaviour behaviour = nullptr);

  /// The test before the cast.
  virtual bool CanBegin(const ICharacter& caster, const ISkillModel& model) const;
  /// The test after the wait, besides finding someone to act on.
  virtual bool CanCommit(const ICharacter&, const ISkillModel&) const { return true; }
  virtual void Act(const SkillUse& use) = 0;

  /// Whom the skill would act on now; nothing when the use must be given up.
  std::optional<SkillUse> Aim(ICharacter& caster, const ISkillModel& model) const;
  void Commit(const SkillUse& use, Action onUseSkill);
  /// Handles a mechanic's event for this skill alone.
  void On(BehaviourEvent& event, BehaviourEvent::Listener handler);
  void ShowCasterEffect(const ICharacter& caster, const ISkillModel& model);
  void ShowEnemyEffect(const ICharacter& victim, const ISkillModel& model);

  const SkillServices& _services;
  /// Null for a skill that shows its effects itself.
  const Behaviour _behaviour;

 private:
  ICharacter* LivingTargetOf(const ICharacter& caster) const;
  void Complete(ICharacter& caster, const ISkillModel& model, Action unlockAction, Action onUseSkill);

  const SkillTraits _traits;
  Subscriptions _subscriptions;
};

}
