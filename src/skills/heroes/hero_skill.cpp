/*
 * Carries a hero skill from the cast to the cooldown. Execute tests CanBegin, starts the animation
 * and schedules Complete, which aims only after the wait, commits, lets the subclass Act, then
 * releases the caster and starts the cooldown. Each failed test calls the unlock action and
 * nothing more, so neither onUseSkill nor the cooldown is reached. Subclasses normally supply Act
 * and traits, and listen to shared mechanics through On.
 */
#include "skills/heroes/hero_skill.h"

namespace Game::Skills::Executors {

using Systems::AI::StateMachine::ECharacterState;

HeroSkill::HeroSkill(const SkillServices& services, SkillTraits traits, Behaviour behaviour)
    : _services(services), _behaviour(std::move(behaviour)), _traits(traits) {
  // Ties the behaviour to this skill's type; skills that show their own effects pass null.
  if (_behaviour) _behaviour->SetupSkill(traits.Type);
}

void HeroSkill::Execute(ICharacter& character, const ISkillModel& skillModel, Action unlockAction, Action onUseSkill) {
  if (!CanBegin(character, skillModel)) return CallOnce(unlockAction);

  const bool isAttack = _traits.Cast == ECast::Attack;
  _services.Machines.Advance(character, isAttack ? ECharacterState::Attack : ECharacterState::SkillRoll);
  const float wait = character.CharacterStaticData().DefaultValues.ValueOr(
      isAttack ? ECharacterParams::DelayBeforeAttack : ECharacterParams::DelayBeforeSkill);
  // The actions are copied, but the character and the model are held by reference and must outlive
  // the wait.
  _services.Delays.DelayBeforeAction(wait, [this, &character, &skillModel, unlockAction, onUseSkill] {
    Complete(character, skillModel, unlockAction, onUseSkill);
  });
}

void HeroSkill::Complete(ICharacter& caster, const ISkillModel& model, Action unlockAction, Action onUseSkill) {
  // Aiming is done after the wait, so a target that died meanwhile is not used and another may be
  // found.
  const std::optional<SkillUse> use = Aim(caster, model);
  if (!use || !CanCommit(caster, model)) return CallOnce(unlockAction);

  Commit(*use, std::move(onUseSkill));
  Act(*use);
  // A caster who fell during the wait must finish dying, or the corpse would never be cleared away.
  if (caster.IsAlive()) {
    // Read before Advance changes the state, so that a caster who was not idle goes back to
    // walking.
    const bool wasStanding = caster.AnimatorController().GetBool(Characters::EAnimationType::Idle);
    _services.Machines.Advance(caster, wasStanding ? ECharacterState::Idle : ECharacterState::Walk);
  }
  CallOnce(unlockAction);
  _services.Cooldown.StartCooldown(caster, model, SkillType());
}

bool HeroSkill::CanBegin(const ICharacter& caster, const ISkillModel&) const {
  // Only EngagedTarget looks for enemies here. Other aims may play the animation and still be
  // given up in Complete.
  return caster.IsAlive() && (_traits.Aim != EAim::EngagedTarget || !_services.Fighters.AvailableEnemies().empty());
}

std::optional<SkillUse> HeroSkill::Aim(ICharacter& caster, const ISkillModel& model) const {
  if (_traits.Aim == EAim::Self) return SkillUse{caster, model, {&caster}};

  if (_traits.Aim == EAim::Area || _traits.Aim == EAim::GuardedArea) {
    SkillUse use{caster, model, _services.Combat.LivingOpponents(caster)};
    const bool isGuarded = _traits.Aim == EAim::GuardedArea && !caster.IsEnemy();
    // The guard binds the hero alone. An enemy caster goes on with an empty list or when dead,
    // just as with Area.
    if (isGuarded && (use.Targets.empty() || !caster.IsAlive())) return std::nullopt;
    return use;
  }

  ICharacter* target = LivingTargetOf(caster);
  if (!target) return std::nullopt;
  // A living target is required in every case left here, but SelfWithTarget then puts the caster
  // in the list in its place.
  return SkillUse{caster, model, {_traits.Aim == EAim::SelfWithTarget ? &caster : target}};
}

ICharacter* HeroSkill::LivingTargetOf(const ICharacter& caster) const {
  // An assigned target settles the matter: if it yields no living fighter, no other one is
  // searched for.
  if (caster.Target()) return caster.LivingTarget();
  return caster.IsEnemy() ? _services.Fighters.LivingPlayer()
                          : _services.Fighters.GetNearestAvailableEnemy(caster.Position());
}

void HeroSkill::Commit(const SkillUse& use, Action onUseSkill) {
  CallOnce(onUseSkill);
  _services.Sounds.PlayClip(use.Model.SkillSound());
}

void HeroSkill::On(BehaviourEvent& event, BehaviourEvent::Listener handler) {
  _subscriptions += event.Subscribe([this, handler](BehaviourModel& model) {
    // The events are shared by all skills that use the mechanic, so without this test a handler
    // would answer the hits of others.
    if (model.SkillType == SkillType()) handler(model);
  });
}

void HeroSkill::ShowCasterEffect(const ICharacter& caster, const ISkillModel& model) {
  _services.Visuals.Show(model.SkillEffectType(), caster);
}

void HeroSkill::ShowEnemyEffect(const ICharacter& victim, const ISkillModel& model) {
  _services.Visuals.Show(model.SkillEnemyEffectType(), victim);
}

}
