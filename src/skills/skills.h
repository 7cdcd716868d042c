#pragma once

#include <vector>

#include "battle/characters/character.h"
#include "progression/skill/skill.h"
#include "skills/auto_play/auto_play_enums.h"
#include "skills/skills_enums.h"

namespace Game::Skills {

using Characters::ICharacter;
using Common::Character::ECharacterParams;
using Common::Skill::ESkillParamsType;
using Common::Skill::ESkillType;
using Common::Skill::ISkillModel;

inline namespace Interfaces {

/// The one entry of every skill use, by a tap or by the automatic player.
struct ISkillExecutor : Interface {
  /// Raised when a cast commits: before its effect, and while the skill still counts as available.
  Event<ESkillType, ICharacter&> OnSkillUse;

  /// Dropped while the caster is casting. Cost and cooldown are the caller's to test.
  virtual void UseSkill(ESkillType skillType, ICharacter& character) = 0;
};

/// Carries out one skill, for any caster of either team.
struct ISkillController : Interface {
  virtual ESkillType SkillType() const = 0;
  virtual AutoPlay::EAutoPlayState AutoPlayState() const = 0;
  /// Calls `unlockAction` exactly once, whatever happens, and `onUseSkill` before the effect if the use takes place.
  virtual void Execute(ICharacter& character, const ISkillModel& skillModel, Action unlockAction,
                       Action onUseSkill) = 0;
};

struct IEndSkillHandler : Interface {
  /// Raised a moment after the caster was released, also for a use that was given up.
  Event<ESkillType, ICharacter&> OnEndSkillCast;

  virtual void EndSkillCast(ESkillType skillType, ICharacter& character) = 0;
};

/// While the flag is set, basic attacks give no resource.
struct ISkillAttackObserver : Interface {
  virtual bool IsSkillAttack() const = 0;
  virtual void SetSkillState(bool value) = 0;
};

/// Which skills each fighter has ready. One that was never used is ready.
struct ISkillCooldownStorage : Interface {
  virtual bool GetSkillCooldownAvailable(const ICharacter& character, ESkillType skillType) const = 0;
  /// Marks the skill as cooling down.
  virtual void AddSkill(const ICharacter& character, ESkillType skillType) = 0;
  /// Ignored for a skill that was never added.
  virtual void UpdateSkillAvailable(const ICharacter& character, ESkillType skillType, bool value) = 0;
  virtual bool GetComboCooldownAvailable(const ICharacter& character, const std::vector<ESkillType>& combo) const = 0;
};

struct ISkillCooldownController : Interface {
  /// The hero's cooldown, counted down on the skill's button.
  virtual void StartCooldown(ESkillType skillType, const ISkillModel& skillModel) = 0;
  /// Anyone else's cooldown.
  virtual void StartCooldown(ICharacter& character, const ISkillModel& skillModel, ESkillType skillType) = 0;
};

/// Whether a fighter could pay and still have 1 left, which is what the automatic player asks for.
struct ISkillMannaCostController : Interface {
  virtual bool GetSkillMannaCostAvailable(const ICharacter& character, ESkillType skill) const = 0;
  virtual bool GetSkillsMannaCostAvailable(const ICharacter& character,
                                           const std::vector<ESkillType>& skills) const = 0;
};

struct ISkillInfoHandler : Interface {
  /// Fills and opens the battle's skill card.
  virtual void SetupSkillInfo(ESkillType skillType, ESkillInfoType skillInfoType) = 0;
};

}
}
