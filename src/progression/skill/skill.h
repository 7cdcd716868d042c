#pragma once

#include "battle/effects/effects_enums.h"
#include "battle/shells/shells_enums.h"
#include "frame/sound/sound_enums.h"
#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "platform/core/ordered_map.h"
#include "platform/ui/sprite.h"
#include "progression/skill/skill_enums.h"
#include "progression/skill/skill_progress_data.h"

namespace Common::Skill {

inline namespace Data {

using SkillParamTable = OrderedMap<ESkillParamsType, float>;

}

inline namespace Interfaces {

/// The level and the cards of every skill. A skill without an entry reads as 0 and cannot progress.
struct ISkillsProgressStorage : Interface {
  /// Raised with the new level when it rises, while the store still holds the old one.
  Event<ESkillType, int> OnSkillUpgrade;
  Event<ESkillType> OnSkillUpdate;

  virtual void UpdateSkillProgress(ESkillType skillType, int lvl, int count) = 0;
  virtual int SkillLvl(ESkillType skillType) const = 0;
  virtual int SkillProgressCount(ESkillType skillType) const = 0;
};

struct ISkillProgressInitialize : Interface {
  virtual bool HasData() const = 0;
  /// Adopts the entries of the skills that have none yet, without saving.
  virtual void SetupData(const SkillProgressTable& data) = 0;
};

struct ISkillProgressController : Interface {
  /// Adds cards, and spends them on as many levels as they pay for.
  virtual void AddSkillsCards(ESkillType skillType, int count) = 0;
};

/// A skill's look, cost and numbers at its level.
struct ISkillModel : Interface {
  virtual const Sprite& SkillIcon() const = 0;
  virtual Game::Effects::EEffectsType SkillEffectType() const = 0;
  virtual Game::Effects::EEffectsType SkillEnemyEffectType() const = 0;
  virtual Game::Shells::EShellType SkillShellType() const = 0;
  virtual Sound::ESound SkillSound() const = 0;
  virtual float SkillManacost() const = 0;
  virtual float SkillCooldown() const = 0;
  virtual const SkillParamTable& SkillParams() const = 0;
};

struct IUpdateModel : ISkillModel {
  /// The numbers at level 1.
  virtual const SkillParamTable& DefaultValues() const = 0;
  virtual void SetupParam(ESkillParamsType type, float value) = 0;
};

/// The skill models of the player and of the current opponent. A model's address stays valid for the whole game.
struct ISkillModelController : Interface {
  virtual const ISkillModel* GetSkillModel(ESkillType skillType) const = 0;
  /// Replaces the opponent's skills by these, each at the given level.
  virtual void SetupEnemySkills(const OrderedMap<ESkillType, int>& levels) = 0;
  virtual const ISkillModel* GetEnemySkillModel(ESkillType skillType) const = 0;
};

/// The flag behind the hero screen's badge.
struct ISkillNewHandler : Interface {
  Event<> NotifyNewSkill;

  virtual bool HasNewSkills() const = 0;
  /// Marks the progress as seen. `HasNewSkills` follows at the next scene start.
  virtual void DisableNotify() = 0;
};

struct ISkillInitialize : Interface {};

}

}
