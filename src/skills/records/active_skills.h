#pragma once

#include "frame/routine_manager/routine_manager_controller.h"
#include "platform/core/frame_time.h"
#include "skills/records/records.h"
#include "skills/status_effects/status_effects.h"

namespace Game::Skills {

inline namespace Data {

/// One lasting skill on one bearer, from its start to its end.
struct GameSkillRuntimeModel {
  BehaviourModel Behaviour;
  std::shared_ptr<IGameSkillModel> Copy;
  Borrowed<StatusEffects::IStatusEffectController> Icon;
  RoutineHandle Routine;
  /// Takes back what the skill did to its bearer.
  Action OnDone;
};

using SkillRecord = std::shared_ptr<GameSkillRuntimeModel>;

}

inline namespace Controllers {

/// What `ActiveSkills` works with.
struct ActiveSkillServices {
  ISkillModelStorage& Copies;
  ISkillModelFactory& CopyFactory;
  Common::Skill::ISkillModelController& SkillModels;
  StatusEffects::IStatusEffectsStorage& Icons;
  StatusEffects::IStatusEffectsFactory& IconFactory;
  Common::RoutineManager::RoutineManagerController& Routines;
  Time& Clock;
};

/// The life cycle that all lasting skills share. A skill is active at most once on a bearer: a second application only
/// refills its counter. The hero's skills have an icon.
class ActiveSkills {
 public:
  struct Events {
    const BehaviourEvent& OnStart;
    const BehaviourEvent& OnMerge;
    const BehaviourEvent& OnEnd;
  };

  /// `counter` is `Duration` or `Count`.
  ActiveSkills(const ActiveSkillServices& services, ESkillParamsType counter, Events events);

  /// The new record, or null when the skill was active and has been merged.
  SkillRecord Apply(const BehaviourModel& behaviour, StatusEffects::EStatusEffectType type);
  /// A copy of the bearer's records, oldest first, since a hit dealt while walking them can end any of them.
  std::vector<SkillRecord> BorneBy(const ICharacter& bearer) const;

  /// Counts the duration down frame by frame, then ends the skill.
  void RunOut(const SkillRecord& record);
  /// Calls `tick` at once and after every second that leaves some of the duration, then ends the skill.
  void TickEverySecond(const SkillRecord& record, Action tick);
  /// Takes one off the count and tells whether a whole one is left.
  bool SpendCount(const SkillRecord& record);

  /// The natural end, which takes the skill's effect back. Harmless for a record that has ended.
  void End(SkillRecord record);
  /// Ends a bearer's skills without taking their effects back.
  void Abandon(const ICharacter& bearer);
  /// Abandons every enemy that the event names. The hero's skills go on through a death and a revival.
  void AbandonEnemiesOn(Event<ICharacter&>& leaving);

 private:
  bool IsTimed() const { return _counter == ESkillParamsType::Duration; }
  float& Counter(const SkillRecord& record) const { return record->Copy->SkillParams()[_counter]; }
  void Merge(const SkillRecord& record, const ISkillModel& model);
  void ShowIcon(const SkillRecord& record, StatusEffects::EStatusEffectType type);
  void UpdateIcon(const SkillRecord& record);
  Routine CountFrames(SkillRecord record);
  Routine CountSeconds(SkillRecord record, Action tick);

  const ActiveSkillServices& _services;
  const ESkillParamsType _counter;
  const Events _events;
  std::vector<SkillRecord> _records;
  Subscription _leaving;
};

}
}
