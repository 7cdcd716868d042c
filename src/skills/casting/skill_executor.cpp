/*
 * Carries a skill from the request to the end of its cast. UseSkill locks the caster's input and
 * gives the skill two callbacks: one announces the use and marks the skill as not ready, the other
 * unlocks the input and, after a delay, reports the end. The skill decides when they run, and
 * nothing else in this class undoes the locks.
 */
#include "skills/casting/skill_executor.h"

namespace Game::Skills::inline Controllers {
namespace {

constexpr float SecondsAfterRelease = 0.5f;

}

SkillExecutor::SkillExecutor(const All<ISkillController>& skillControllers, InputPlayer::IInputBlockController& input,
                             Common::Skill::ISkillModelController& skillModels,
                             Param::IParamsCalculatorController& calculator, IEndSkillHandler& endSkill,
                             Attack::IDelayActionController& delays, ISkillCooldownStorage& cooldowns)
    : _input(input),
      _skillModels(skillModels),
      _calculator(calculator),
      _endSkill(endSkill),
      _delays(delays),
      _cooldowns(cooldowns) {
  // If two controllers share a skill type, the later one replaces the earlier.
  for (ISkillController* skill : skillControllers) _skillControllers[skill->SkillType()] = skill;
}

void SkillExecutor::UseSkill(ESkillType skillType, ICharacter& character) {
  if (!_input.GetSkillInputState(character)) return;
  ISkillController* skill = _skillControllers.ValueOr(skillType);
  const ISkillModel* model =
      character.IsEnemy() ? _skillModels.GetEnemySkillModel(skillType) : _skillModels.GetSkillModel(skillType);
  // This has to come before the locks: returning after them would leave the caster locked with no
  // callback to release it.
  if (!skill || !model) return;

  _input.LockAutoAttack(character);
  _input.LockTapInput(character);
  _input.LockSkillInput(character);
  for (const auto countdown : {ECharacterParams::AutoAttackCooldown, ECharacterParams::TapAttackCooldown}) {
    character.Model().SetParamValue(countdown, _calculator.CalculateAttackSpeed(character));
  }
  skill->Execute(
      character, *model, [this, skillType, &character] { Release(skillType, character); },
      [this, skillType, &character] { Commit(skillType, character); });
}

void SkillExecutor::Commit(ESkillType skillType, ICharacter& caster) {
  // Listeners run before the flag is set to false, so during the event the skill can still read as
  // ready.
  OnSkillUse.Raise(skillType, caster);
  _cooldowns.AddSkill(caster, skillType);
}

void SkillExecutor::Release(ESkillType skillType, ICharacter& caster) {
  _input.UnlockAutoAttack(caster);
  _input.UnlockTapInput(caster);
  _input.UnlockSkillInput(caster);
  _delays.DelayBeforeAction(SecondsAfterRelease,
                            [this, skillType, &caster] { _endSkill.EndSkillCast(skillType, caster); });
}

}
