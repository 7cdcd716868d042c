#pragma once

#include "battle/attack/attack.h"
#include "battle/input_player/input_player.h"
#include "battle/param/param.h"
#include "platform/core/container.h"
#include "skills/skills.h"

namespace Game::Skills::inline Controllers {

/// Locks a caster's input, hands the use to its skill with the numbers of the caster's side, and announces the commit
/// and the end of the cast.
class SkillExecutor final : public ISkillExecutor {
 public:
  SkillExecutor(const All<ISkillController>& skillControllers, InputPlayer::IInputBlockController& input,
                Common::Skill::ISkillModelController& skillModels, Param::IParamsCalculatorController& calculator,
                IEndSkillHandler& endSkill, Attack::IDelayActionController& delays, ISkillCooldownStorage& cooldowns);

  void UseSkill(ESkillType skillType, ICharacter& character) override;

 private:
  void Commit(ESkillType skillType, ICharacter& caster);
  void Release(ESkillType skillType, ICharacter& caster);

  OrderedMap<ESkillType, ISkillController*> _skillControllers;
  InputPlayer::IInputBlockController& _input;
  Common::Skill::ISkillModelController& _skillModels;
  Param::IParamsCalculatorController& _calculator;
  IEndSkillHandler& _endSkill;
  Attack::IDelayActionController& _delays;
  ISkillCooldownStorage& _cooldowns;
};

/// Tells the automatic player that a cast is over.
class EndSkillHandler final : public IEndSkillHandler {
 public:
  void EndSkillCast(ESkillType skillType, ICharacter& character) override {
    OnEndSkillCast.Raise(skillType, character);
  }
};

/// Holds the flag that basic attacks are a skill's doing.
class SkillAttackObserver final : public ISkillAttackObserver {
 public:
  bool IsSkillAttack() const override { return _isSkillAttack; }
  void SetSkillState(bool value) override { _isSkillAttack = value; }

 private:
  bool _isSkillAttack = false;
};

}
