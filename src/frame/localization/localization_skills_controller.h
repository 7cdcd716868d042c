#pragma once

#include "frame/localization/key_builders.h"
#include "progression/skill/skill.h"

namespace Common::Localization::inline Controllers {

/// Names and describes skills. A description stands for the skill's numbers by "[P]", "[D]", "[V]" and "[C]".
class LocalizationSkillsController final : public ILocalizationSkills, public KeyBuilder {
 public:
  LocalizationSkillsController(const ILocalization& localization, const Skill::ISkillModelController& skillModels)
      : KeyBuilder(localization), _skillModels(skillModels) {}

  std::string GetSkillName(Skill::ESkillType type) const override { return Translate("Skills/{0}", type); }
  std::string GetSkillDesc(Skill::ESkillType type) const override;

 private:
  const Skill::ISkillModelController& _skillModels;
};

}
