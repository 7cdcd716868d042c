/*
 * Keeps the records of skills that are active on fighters, from the first application to the end.
 * Apply creates a record or refreshes the one already there, and the caller then starts RunOut or
 * TickEverySecond, or spends counts by hand. Every way out goes through End, which takes the
 * record off the list, cleans up and raises OnEnd. The counter in the record is shared by the
 * routines, Merge and the icon.
 */
#include "skills/records/active_skills.h"

#include "platform/core/lists.h"
#include "platform/core/numbers.h"

namespace Game::Skills::inline Controllers {

using StatusEffects::EStatusEffectType;

ActiveSkills::ActiveSkills(const ActiveSkillServices& services, ESkillParamsType counter, Events events)
    : _services(services), _counter(counter), _events(events) {}

SkillRecord ActiveSkills::Apply(const BehaviourModel& behaviour, EStatusEffectType type) {
  if (_services.Copies.HasCharacterSkillModel(behaviour.To, behaviour.SkillType)) {
    for (const SkillRecord& record : BorneBy(behaviour.To)) {
      if (record->Behaviour.SkillType == behaviour.SkillType) Merge(record, behaviour.SkillModel);
    }
    // Null tells the caller that nothing new began, so no second countdown must be started. The
    // running one goes on with the refreshed counter.
    return nullptr;
  }

  const auto record = std::make_shared<GameSkillRuntimeModel>(GameSkillRuntimeModel{behaviour});
  record->Copy = _services.CopyFactory.CreateSkillModel(behaviour.To, behaviour.SkillModel, behaviour.SkillType);
  // The record is listed before OnStart is raised, so a handler can already find it through
  // BorneBy.
  _records.push_back(record);
  _events.OnStart.Raise(record->Behaviour);
  // Only fighters who are not enemies get an icon, so Icon can be empty and is checked before use.
  if (!behaviour.To.IsEnemy()) ShowIcon(record, type);
  return record;
}

// Returns a new list, so a caller can end records while looping over it although End changes
// _records.
std::vector<SkillRecord> ActiveSkills::BorneBy(const ICharacter& bearer) const {
  std::vector<SkillRecord> borne;
  for (const SkillRecord& record : _records) {
    if (&record->Behaviour.To == &bearer) borne.push_back(record);
  }
  return borne;
}

void ActiveSkills::RunOut(const SkillRecord& record) {
  _services.Routines.StartRoutine(record->Routine, CountFrames(record));
}

void ActiveSkills::TickEverySecond(const SkillRecord& record, Action tick) {
  _services.Routines.StartRoutine(record->Routine, CountSeconds(record, std::move(tick)));
}

// Returns whether a use is left: 2 becomes 1 and gives true, 1 becomes 0 and gives false. It does
// not end the record, which is up to the caller.
bool ActiveSkills::SpendCount(const SkillRecord& record) {
  Counter(record) -= 1;
  UpdateIcon(record);
  return Counter(record) >= 1;
}

// Taken by value, so the record stays alive here after the list has dropped it. A second call
// finds nothing to remove and returns, so OnEnd is raised once.
void ActiveSkills::End(SkillRecord record) {
  if (!RemoveFirst(_records, record)) return;
  record->Routine.Stop();
  _services.Copies.RemoveSkillModel(record->Behaviour.To, record->Behaviour.SkillType);
  // A countdown icon hides itself.
  if (!IsTimed() && record->Icon) record->Icon->DisableStatusEffect();
  CallOnce(record->OnDone);
  _events.OnEnd.Raise(record->Behaviour);
}

void ActiveSkills::Abandon(const ICharacter& bearer) {
  for (const SkillRecord& record : BorneBy(bearer)) {
    // Cleared first so that End does not run the completion callback. OnEnd is still raised.
    record->OnDone = nullptr;
    End(record);
  }
}

void ActiveSkills::AbandonEnemiesOn(Event<ICharacter&>& leaving) {
  _leaving = leaving.Subscribe([this](ICharacter& character) {
    if (character.IsEnemy()) Abandon(character);
  });
}

void ActiveSkills::Merge(const SkillRecord& record, const ISkillModel& model) {
  // The counter is replaced and not added to: with 2 left, a fresh 10 gives 10 and not 12.
  Counter(record) = model.SkillParams().ValueOr(_counter);
  _events.OnMerge.Raise(record->Behaviour);
  UpdateIcon(record);
}

void ActiveSkills::ShowIcon(const SkillRecord& record, EStatusEffectType type) {
  const ESkillType skill = record->Behaviour.SkillType;
  const Sprite& sprite = _services.SkillModels.GetSkillModel(skill)->SkillIcon();
  // A free icon is reused if there is one, and a new one is created only when there is none.
  StatusEffects::IStatusEffectController* pooled = _services.Icons.GetAvailableStatusEffect();
  StatusEffects::IStatusEffectController& icon = pooled ? *pooled : _services.IconFactory.CreateStatusEffect();
  if (IsTimed()) {
    icon.StartStatusEffect(sprite, Counter(record), skill, type);
  } else {
    icon.StartStatusEffectCount(sprite, TruncateToInt(Counter(record)), skill, type);
  }
  record->Icon = Borrowed(icon);
}

void ActiveSkills::UpdateIcon(const SkillRecord& record) {
  if (!record->Icon) return;
  if (IsTimed()) {
    record->Icon->UpdateStatusEffectDuration(Counter(record));
  } else {
    record->Icon->UpdateStatusEffectCount(TruncateToInt(Counter(record)));
  }
}

Routine ActiveSkills::CountFrames(SkillRecord record) {
  // The counter is read afresh each frame, so a merge extends the countdown. The parameter is a
  // copy because the coroutine outlives the call that started it.
  while (Counter(record) > 0) {
    Counter(record) -= _services.Clock.DeltaTime();
    co_await NextFrame{};
  }
  End(record);
}

Routine ActiveSkills::CountSeconds(SkillRecord record, Action tick) {
  while (Counter(record) > 0) {
    // The first tick comes at once. A counter of 3 ticks at 0, 1 and 2 seconds and ends at 3, and
    // a counter of 2.5 also gives three ticks.
    tick();
    co_await Seconds{1};
    Counter(record) -= 1;
  }
  End(record);
}

}
