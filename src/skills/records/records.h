#pragma once

#include <memory>

#include "battle/effects/effects.h"
#include "battle/shells/shells.h"
#include "skills/records/borrowed.h"
#include "skills/skills.h"

namespace Game::Skills {

inline namespace Data {

/// What the events of a skill mechanic carry. All events of one hit or one lasting skill share one instance.
struct BehaviourModel {
  /// The caster of damage, or the last attacker of a skill that reacts to hits; null for buffs.
  ICharacter* From = nullptr;
  /// The bearer or the target.
  ICharacter& To;
  ESkillType SkillType;
  /// The effect that shows the skill while it lasts.
  Borrowed<Effects::IEffectController> EffectController;
  /// The numbers of the use that started it; a later use that merges into it does not replace them.
  const ISkillModel& SkillModel;
  /// After armour: the damage a burst dealt, or the damage a reacting bearer received.
  float Damage = 0;
  Shells::IShellController* ShellController = nullptr;
};

using BehaviourEvent = Event<BehaviourModel&>;

}

inline namespace Interfaces {

/// A bearer's own copy of a lasting skill, in which the remaining time or hits are counted down.
struct IGameSkillModel : Interface {
  virtual Common::Skill::SkillParamTable& SkillParams() = 0;
  virtual float Manacost() const = 0;
  virtual float Cooldown() const = 0;
  virtual ESkillType SkillType() const = 0;
  virtual const ISkillModel& SkillModel() const = 0;
};

using GameSkillModels = std::vector<std::shared_ptr<IGameSkillModel>>;

/// The lasting skills that each fighter bears, whoever cast them.
struct ISkillModelStorage : Interface {
  virtual bool HasCharacterSkillModel(const ICharacter& character, ESkillType skillType) const = 0;
  virtual void AddSkillModel(const ICharacter& character, std::shared_ptr<IGameSkillModel> gameSkillModel) = 0;
  virtual void RemoveSkillModel(const ICharacter& character, ESkillType skillType) = 0;
  /// Null for a fighter that has never borne one.
  virtual const GameSkillModels* GetSkillModels(const ICharacter& character) const = 0;
  virtual IGameSkillModel* GetSkillModel(const ICharacter& character, ESkillType skillType) const = 0;
};

struct ISkillModelFactory : Interface {
  /// Makes the copy and stores it: from then on the skill is active on the fighter.
  virtual std::shared_ptr<IGameSkillModel> CreateSkillModel(const ICharacter& character, const ISkillModel& skillModel,
                                                            ESkillType skillType) = 0;
};

}
}
