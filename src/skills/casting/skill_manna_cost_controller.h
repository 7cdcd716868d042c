#pragma once

#include "skills/skills.h"

namespace Game::Skills::inline Controllers {

/// Tests whether a fighter can afford skills. A skill costs the same for either side and at every level.
class SkillMannaCostController final : public ISkillMannaCostController {
 public:
  explicit SkillMannaCostController(Common::Skill::ISkillModelController& skillModels) : _skillModels(skillModels) {}

  bool GetSkillMannaCostAvailable(const ICharacter& character, ESkillType skill) const override;
  bool GetSkillsMannaCostAvailable(const ICharacter& character, const std::vector<ESkillType>& skills) const override;

 private:
  Common::Skill::ISkillModelController& _skillModels;
};

}
