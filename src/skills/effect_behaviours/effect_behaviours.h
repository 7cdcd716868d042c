#pragma once

#include "platform/core/container.h"
#include "skills/combat/skill_visuals.h"
#include "skills/records/records.h"

namespace Game::Skills::EffectBehaviours {

/// Shows one skill's effects as its mechanic starts, merges and ends it. It changes nothing in the battle.
class EffectBehaviour : public Interface {
 public:
  explicit EffectBehaviour(SkillVisuals& visuals) : _visuals(visuals) {}

  void SetupSkill(ESkillType skillType) { _skillType = skillType; }
  /// Follows a mechanic's events, ignoring those of other skills.
  void Follow(BehaviourEvent& start);
  void Follow(BehaviourEvent& start, BehaviourEvent& merge, BehaviourEvent& end);

 protected:
  virtual void OnStartSkill(BehaviourModel& model) = 0;
  virtual void OnMergeSkill(BehaviourModel&) {}
  virtual void OnEndSkill(BehaviourModel&) {}

  SkillVisuals& _visuals;

 private:
  void Listen(BehaviourEvent& event, void (EffectBehaviour::*handler)(BehaviourModel&));

  ESkillType _skillType{};
  Subscriptions _subscriptions;
};

/// The skill's own effect on its bearer for a second, at every use.
class FlashBehaviour : public EffectBehaviour {
 public:
  using EffectBehaviour::EffectBehaviour;

 private:
  void OnStartSkill(BehaviourModel& model) override;
  void OnMergeSkill(BehaviourModel& model) override { OnStartSkill(model); }
};

/// The flash of a buff that makes hits splash.
struct DefaultAoeBuffController final : FlashBehaviour {
  using FlashBehaviour::FlashBehaviour;
};

/// The flash of a buff that lasts a number of hits.
struct DefaultBuffHitBehaviour final : FlashBehaviour {
  using FlashBehaviour::FlashBehaviour;
};

/// The flash of a skill that answers wounds.
struct DefaultTakeDamageBehaviour final : FlashBehaviour {
  using FlashBehaviour::FlashBehaviour;
};

/// The skill's enemy effect on the one who is hit.
class ImpactBehaviour : public EffectBehaviour {
 public:
  using EffectBehaviour::EffectBehaviour;

 private:
  void OnStartSkill(BehaviourModel& model) override;
};

/// The impact of an instant hit.
struct DefaultBurstDamageBehaviour final : ImpactBehaviour {
  using ImpactBehaviour::ImpactBehaviour;
};

/// The impact of a projectile or a nova.
struct ShellBurstDamageBehaviour final : ImpactBehaviour {
  using ImpactBehaviour::ImpactBehaviour;
};

/// The skill's own effect on its bearer, played once as the buff or debuff begins.
class DefaultBuffDurationBehaviour final : public EffectBehaviour {
 public:
  using EffectBehaviour::EffectBehaviour;

 private:
  void OnStartSkill(BehaviourModel& model) override;
};

/// An effect that lasts as long as the skill: renewed by a merge and stopped by the end.
class LastingBehaviour : public EffectBehaviour {
 public:
  using EffectBehaviour::EffectBehaviour;

 protected:
  virtual Effects::EEffectsType Kind(const ISkillModel& skill) const { return skill.SkillEffectType(); }
  void OnStartSkill(BehaviourModel& model) override;
  void OnMergeSkill(BehaviourModel& model) override;
  void OnEndSkill(BehaviourModel& model) override;
};

/// The enemy effect for as long as the damage goes on.
class ShellPeriodicDamageBehaviour final : public LastingBehaviour {
 public:
  using LastingBehaviour::LastingBehaviour;

 private:
  Effects::EEffectsType Kind(const ISkillModel& skill) const override { return skill.SkillEnemyEffectType(); }
};

/// The same, but on the hero the effect is left to run out by itself.
class DefaultPeriodicBehaviour final : public LastingBehaviour {
 public:
  using LastingBehaviour::LastingBehaviour;

 private:
  Effects::EEffectsType Kind(const ISkillModel& skill) const override { return skill.SkillEnemyEffectType(); }
  void OnEndSkill(BehaviourModel& model) override;
};

/// Makes a behaviour of its own for every skill that asks.
struct BehaviourFactories {
  Factory<DefaultAoeBuffController>& AoeBuff;
  Factory<DefaultBuffDurationBehaviour>& BuffDuration;
  Factory<DefaultBuffHitBehaviour>& BuffHit;
  Factory<DefaultBurstDamageBehaviour>& Burst;
  Factory<DefaultPeriodicBehaviour>& Periodic;
  Factory<DefaultTakeDamageBehaviour>& TakeDamage;
  Factory<ShellBurstDamageBehaviour>& ShellBurst;
  Factory<ShellPeriodicDamageBehaviour>& ShellPeriodic;
};

}
