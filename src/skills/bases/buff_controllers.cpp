/*
 * Changes a character's parameters or attack and takes the change back when its record ends. Both
 * controllers ask ActiveSkills for a record first and change something only if they get one,
 * storing the matching reversal in the record's OnDone. Timed effects are then left to RunOut,
 * while hit-counted ones are ended by the subscription to dealt hits.
 */
#include "skills/bases/buff_controllers.h"

namespace Game::Skills::Executors::Bases::inline Controllers {

using StatusEffects::EStatusEffectType;

namespace {

/// Adds the values to the bearer's modifiers, or subtracts them for a debuff, until the record ends.
void ChangeParams(Param::IModifiersStorage& modifiers, GameSkillRuntimeModel& record, ParamTable values,
                  EStatusEffectType type) {
  const ICharacter& bearer = record.Behaviour.To;
  for (auto& [param, amount] : values) {
    // The table was passed by value, so the sign is flipped in this copy alone. A debuff of 5 adds
    // -5 here and later removes -5.
    if (type == EStatusEffectType::Debuff) amount = -amount;
    modifiers.AddParamEffect(bearer, param, amount);
  }
  // Captures the signed amounts, so the removal matches what was added whatever the caller does
  // with its table. The storage and the bearer are held by reference and must outlive the record.
  record.OnDone = [&modifiers, &bearer, values] {
    for (const auto& [param, amount] : values) modifiers.RemoveParamEffect(bearer, param, amount);
  };
}

}

BuffDurationController::BuffDurationController(const ActiveSkillServices& services,
                                               Attack::ITakeDamageController& damage,
                                               Param::IModifiersStorage& modifiers)
    : _modifiers(modifiers), _active(services, ESkillParamsType::Duration, {OnStartSkill, OnMergeSkill, OnSkillEnd}) {
  _active.AbandonEnemiesOn(damage.OnCharacterDie);
}

void BuffDurationController::DoBuff(const ParamTable& values, ICharacter& to, const ISkillModel& skillModel,
                                    ESkillType skillType) {
  Start(values, {.To = to, .SkillType = skillType, .SkillModel = skillModel}, EStatusEffectType::Buff);
}

void BuffDurationController::DoDeBuff(const ParamTable& values, ICharacter& to, const ISkillModel& skillModel,
                                      ESkillType skillType) {
  Start(values, {.To = to, .SkillType = skillType, .SkillModel = skillModel}, EStatusEffectType::Debuff);
}

void BuffDurationController::Start(const ParamTable& values, const BehaviourModel& behaviour, EStatusEffectType type) {
  if (!behaviour.To.IsAlive()) return;
  const SkillRecord record = _active.Apply(behaviour, type);
  // Without a new record there is nothing to set up. Going on after a merge would add the amounts
  // a second time on top of those in place.
  if (!record) return;
  ChangeParams(_modifiers, *record, values, type);
  // Comes after ChangeParams, so the reversal is already stored when the time starts to run.
  _active.RunOut(record);
}

BuffHitController::BuffHitController(const ActiveSkillServices& services, Attack::ITakeDamageController& damage,
                                     Characters::ICharacterStorage& characters, Param::IModifiersStorage& modifiers)
    : _modifiers(modifiers),
      _active(services, ESkillParamsType::Count, {OnStartSkill, OnSkillMerge, OnSkillEnd}),
      _hit(damage.OnCharacterTakeDamage.Subscribe([this](auto direction, ICharacter& from, ICharacter&, bool) {
        // Splashes are left out because one attack may cause several: a hit that splashes onto
        // three others would otherwise spend four counts instead of one.
        if (direction != Attack::EAttackDirection::Aoe) CountHit(from);
      })) {
  _active.AbandonEnemiesOn(characters.OnCharacterRemoved);
}

void BuffHitController::DoBuff(const ParamTable& values, ICharacter& target, const ISkillModel& skillModel,
                               ESkillType skillType) {
  const SkillRecord record = StartSkill(target, skillModel, skillType, EStatusEffectType::Buff);
  if (record) ChangeParams(_modifiers, *record, values, EStatusEffectType::Buff);
}

void BuffHitController::DoDeBuff(const ParamTable& values, ICharacter& target, const ISkillModel& skillModel,
                                 ESkillType skillType) {
  const SkillRecord record = StartSkill(target, skillModel, skillType, EStatusEffectType::Debuff);
  if (record) ChangeParams(_modifiers, *record, values, EStatusEffectType::Debuff);
}

void BuffHitController::DoAttackBuff(float value, ICharacter& target, const ISkillModel& skillModel,
                                     ESkillType skillType) {
  const SkillRecord record = StartSkill(target, skillModel, skillType, EStatusEffectType::Buff);
  if (!record) return;
  // The attack effect is kept apart from the parameter table, so it needs its own reversal with
  // the same value instead of ChangeParams.
  _modifiers.AddAttackEffect(target, value);
  record->OnDone = [this, &target, value] { _modifiers.RemoveAttackEffect(target, value); };
}

// Shared by the three entry points. Null means that the target is dead or that no new record was
// made, and the caller must then leave the modifiers alone.
SkillRecord BuffHitController::StartSkill(ICharacter& target, const ISkillModel& skillModel, ESkillType skillType,
                                          EStatusEffectType type) {
  if (!target.IsAlive()) return nullptr;
  return _active.Apply({.To = target, .SkillType = skillType, .SkillModel = skillModel}, type);
}

void BuffHitController::CountHit(const ICharacter& bearer) {
  for (const SkillRecord& record : _active.BorneBy(bearer)) {
    // With a Count of 3 the first two hits return true here, and the third returns false and ends
    // the record, which takes the change back.
    if (!_active.SpendCount(record)) _active.End(record);
  }
}

}
