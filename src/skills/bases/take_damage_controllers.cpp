/*
 * Tells skills about the wounds of a character that bears them. A use only creates a record; after
 * that the subscription to OnHit looks up the records of whoever was hit and raises OnTakeDamage
 * for them. One controller ends its records by time, the other by the number of wounds.
 */
#include "skills/bases/take_damage_controllers.h"

namespace Game::Skills::Executors::Bases::inline Controllers {

using StatusEffects::EStatusEffectType;

namespace {

// Writes into the record's own behaviour, so the attacker and the damage stay there until the next
// reported wound replaces them.
void ReportWound(const BehaviourEvent& event, BehaviourModel& behaviour, ICharacter& attacker, float damage) {
  behaviour.From = &attacker;
  behaviour.Damage = damage;
  event.Raise(behaviour);
}

}

SkillTakeDamageDurationController::SkillTakeDamageDurationController(const ActiveSkillServices& services,
                                                                     Attack::ITakeDamageController& damage)
    : _active(services, ESkillParamsType::Duration, {OnStartSkill, OnMergeSkill, OnEndSkill}) {
  _hit = damage.OnHit.Subscribe([this](ICharacter& from, ICharacter& to, float wound) {
    for (const SkillRecord& record : _active.BorneBy(to)) ReportWound(OnTakeDamage, record->Behaviour, from, wound);
  });
  _active.AbandonEnemiesOn(damage.OnCharacterDie);
}

void SkillTakeDamageDurationController::DoActionOnTakeDamageDuration(ICharacter& to, const ISkillModel& skillModel,
                                                                     ESkillType skillType) {
  if (!to.IsAlive()) return;
  const SkillRecord record =
      _active.Apply({.To = to, .SkillType = skillType, .SkillModel = skillModel}, EStatusEffectType::Buff);
  // Only a new record is given a timer here; for a merge, Apply has already done what is needed.
  if (record) _active.RunOut(record);
}

SkillTakeDamageController::SkillTakeDamageController(const ActiveSkillServices& services,
                                                     Attack::ITakeDamageController& damage)
    : _active(services, ESkillParamsType::Count, {OnStartSkill, OnMergeSkill, OnEndSkill}) {
  _hit = damage.OnHit.Subscribe([this](ICharacter& from, ICharacter& to, float wound) {
    for (const SkillRecord& record : _active.BorneBy(to)) {
      // With a Count of 3, two wounds are reported and the third ends the record without a report.
      if (_active.SpendCount(record)) {
        ReportWound(OnTakeDamage, record->Behaviour, from, wound);
      } else {
        _active.End(record);
      }
    }
  });
  _active.AbandonEnemiesOn(damage.OnCharacterDie);
}

void SkillTakeDamageController::DoActionOnTakeDamage(ICharacter& target, const ISkillModel& skillModel,
                                                     ESkillType skillType) {
  if (!target.IsAlive()) return;
  // The result is not needed, as there is no timer or modifier to set up: the OnHit subscription
  // finds the record by its bearer.
  _active.Apply({.To = target, .SkillType = skillType, .SkillModel = skillModel}, EStatusEffectType::Buff);
}

}
