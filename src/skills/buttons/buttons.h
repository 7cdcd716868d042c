#pragma once

#include <memory>

#include "skills/skills.h"

namespace Game::Skills {

inline namespace Views {
class SkillView;
}

/// The test of a tap, which unlike the automatic player's needs nothing left over.
inline bool CanPay(const ICharacter& hero, const ISkillModel& skill) {
  return hero.Model()[ECharacterParams::Resource] - skill.SkillManacost() >= 0;
}

inline namespace Interfaces {

struct ISkillViewController : Interface {
  /// While it is set the button ignores changes of the resource.
  virtual void SetIsCooldown(bool isCooldown) = 0;
};

struct ISkillFactory : Interface {
  /// Adds the skill's button after the others.
  virtual void CreateSkill(ESkillType skillType) = 0;
};

/// The button of each skill of the hero's loadout; null for any other skill.
struct ISkillViewsStorage : Interface {
  /// Ignored for a skill that has a button.
  virtual void AddSkill(ESkillType type, SkillView& view, ISkillViewController& skillViewController) = 0;
  virtual void RemoveSkill(ESkillType type) = 0;
  virtual SkillView* GetSkillView(ESkillType type) const = 0;
  virtual ISkillViewController* GetSkillViewController(ESkillType type) const = 0;
};

struct ISkillSpawnerController : Interface {};
struct ISkillDisplayController : Interface {};

}
}
