/*
 * Runs a buff that makes its bearer's basic hits strike the other opponents too. DoAoeBuff starts
 * it, and from then on each automatic or tapped hit deals area damage and spends one count, until
 * the buff runs out and is ended.
 */
#include "skills/bases/aoe_buff_controller.h"

namespace Game::Skills::Executors::Bases::inline Controllers {

using Attack::EAttackDirection;

AoeBuffController::AoeBuffController(const ActiveSkillServices& services, Attack::ITakeDamageController& damage,
                                     Characters::ICharacterStorage& characters, SkillCombat& combat,
                                     SkillVisuals& visuals)
    : _combat(combat),
      _visuals(visuals),
      _active(services, ESkillParamsType::Count, {OnStartSkill, OnMergeSkill, OnSkillEnd}),
      _hit(
          damage.OnCharacterTakeDamage.Subscribe([this](auto direction, ICharacter& from, ICharacter& to, bool isCrit) {
            // The area hits dealt below carry the direction Aoe, so this test keeps them from
            // setting off the buff again without end.
            if (direction == EAttackDirection::Auto || direction == EAttackDirection::Tap) CountHit(from, to, isCrit);
          })) {
  _active.AbandonEnemiesOn(characters.OnCharacterRemoved);
}

void AoeBuffController::DoAoeBuff(ICharacter& target, const ISkillModel& skillModel, ESkillType skillType) {
  _active.Apply({.To = target, .SkillType = skillType, .SkillModel = skillModel},
                StatusEffects::EStatusEffectType::Buff);
}

void AoeBuffController::CountHit(ICharacter& from, const ICharacter& to, bool isCritical) {
  for (const SkillRecord& record : _active.BorneBy(from)) {
    DoAoeDamage(record->Behaviour.SkillModel, from, to, isCritical);
    // The count is spent after the damage, so the last one still strikes.
    if (!_active.SpendCount(record)) _active.End(record);
  }
}

void AoeBuffController::DoAoeDamage(const ISkillModel& model, ICharacter& from, const ICharacter& spared,
                                    bool isCritical) {
  for (ICharacter* opponent : _combat.Opponents(from)) {
    if (opponent == &spared) continue;
    _visuals.Show(model.SkillEnemyEffectType(), *opponent);
    // The area hit takes over the critical result of the blow that caused it.
    SkillHit hit = _combat.Hit(from, model, isCritical);
    hit.Direction = EAttackDirection::Aoe;
    _combat.Deal(from, *opponent, hit);
  }
}

}
