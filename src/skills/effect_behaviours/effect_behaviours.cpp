/*
 * Connects a mechanic's events to the effects of one skill. Follow subscribes the handlers, Listen
 * lets through the events of the skill given to SetupSkill, and the handlers show, prolong or stop
 * effects. A lasting effect travels in the model's EffectController, so merge and end must receive
 * the model that start filled in.
 */
#include "skills/effect_behaviours/effect_behaviours.h"

#include "skills/combat/skill_numbers.h"

namespace Game::Skills::EffectBehaviours {
namespace {

constexpr float FlashSeconds = 1;

}

void EffectBehaviour::Follow(BehaviourEvent& start) { Listen(start, &EffectBehaviour::OnStartSkill); }

void EffectBehaviour::Follow(BehaviourEvent& start, BehaviourEvent& merge, BehaviourEvent& end) {
  Follow(start);
  Listen(merge, &EffectBehaviour::OnMergeSkill);
  Listen(end, &EffectBehaviour::OnEndSkill);
}

void EffectBehaviour::Listen(BehaviourEvent& event, void (EffectBehaviour::*handler)(BehaviourModel&)) {
  _subscriptions += event.Subscribe([this, handler](BehaviourModel& model) {
    // The type is compared when the event fires, so SetupSkill must come before the first event,
    // though not before Follow. The member pointer call is virtual and reaches the derived class's
    // handler.
    if (model.SkillType == _skillType) (this->*handler)(model);
  });
}

void FlashBehaviour::OnStartSkill(BehaviourModel& model) {
  _visuals.Show(model.SkillModel.SkillEffectType(), model.To, FlashSeconds);
}

void ImpactBehaviour::OnStartSkill(BehaviourModel& model) {
  _visuals.Show(model.SkillModel.SkillEnemyEffectType(), model.To);
}

void DefaultBuffDurationBehaviour::OnStartSkill(BehaviourModel& model) {
  model.EffectController = _visuals.Show(model.SkillModel.SkillEffectType(), model.To);
}

void LastingBehaviour::OnStartSkill(BehaviourModel& model) {
  model.EffectController = _visuals.Show(Kind(model.SkillModel), model.To, DurationOf(model.SkillModel));
}

void LastingBehaviour::OnMergeSkill(BehaviourModel& model) {
  // Empty if the start had no effect to show.
  if (model.EffectController) model.EffectController->UpdateEffectDuration(DurationOf(model.SkillModel));
}

void LastingBehaviour::OnEndSkill(BehaviourModel& model) {
  if (model.EffectController) model.EffectController->StopEffect();
}

void DefaultPeriodicBehaviour::OnEndSkill(BehaviourModel& model) {
  if (model.To.IsEnemy()) LastingBehaviour::OnEndSkill(model);
}

}
