#pragma once

#include <memory>
#include <vector>

#include "battle/characters/character.h"
#include "progression/skill/skill_enums.h"
#include "skills/auto_play/auto_play_enums.h"

namespace Game::AutoPlay {

using Characters::ICharacter;
using Common::Skill::ESkillType;

inline namespace Interfaces {

/// The automatic player's rule for one skill of one fighter.
struct IAutoPlayState : Interface {
  virtual EAutoPlayState AutoPlayState() const = 0;
  virtual ESkillType SkillType() const = 0;
  virtual EAutoPlayStatePriority StatePriority() const = 0;
  virtual void SetupState(ICharacter& character, ESkillType skillType) = 0;
  /// Whether the skill can be fired now.
  virtual bool CheckTransition() const = 0;
  /// Fires the skill; `onDone` is called when the cast has ended.
  virtual void Advance(Action onDone) = 0;
  /// Forgets the pending `onDone`.
  virtual void Retreat() = 0;
  /// Whether the cooldown has run out.
  virtual bool CheckSkillsCooldown() const = 0;
};

using AutoPlayStates = std::vector<std::shared_ptr<IAutoPlayState>>;

/// Chooses and fires the skills of one fighter.
struct IAutoPlayExecutor : Interface {
  virtual bool HasStates() const = 0;
  virtual Characters::ECharacterTeam Team() const = 0;
  virtual void StartAutoPlay() = 0;
  virtual void StopAutoPlay() = 0;
  virtual void Execute(float deltaTime) = 0;
};

struct IAutoPlayExecutorFactory : Interface {
  /// A chooser over the rules of the fighter's skills.
  virtual std::shared_ptr<IAutoPlayExecutor> CreateExecutor(ICharacter& character) = 0;
};

struct IAutoPlayController : Interface {
  virtual void AddAutoPlayExecutor(std::shared_ptr<IAutoPlayExecutor> executor) = 0;
  virtual void RemoveAutoPlayExecutor(const IAutoPlayExecutor& executor) = 0;
};

/// The channel on which every rule announces that its priority has changed.
struct IAutoPlayPriorityHandler : Interface {
  Event<ESkillType, EAutoPlayStatePriority, ICharacter&> OnPriorityChange;

  virtual void ChangePriority(ESkillType skillType, EAutoPlayStatePriority priority, ICharacter& character) = 0;
};

struct IAutoPlayStateFactory : Interface {
  /// A rule for each skill of the hero's loadout. For an enemy it first draws a loadout and sets up its skill models.
  virtual AutoPlayStates CreateCharacterStates(ICharacter& character) = 0;
};

}
}
