/*
 * Builds a skill's description by translating its text and then replacing the placeholders with
 * values from the skill's model.
 */
#include "frame/localization/localization_skills_controller.h"

#include <utility>

namespace Common::Localization::inline Controllers {
namespace {

constexpr std::pair<std::string_view, Skill::ESkillParamsType> SkillPlaceholders[] = {
    {"[P]", Skill::ESkillParamsType::PercentageValue},
    {"[D]", Skill::ESkillParamsType::Duration},
    {"[V]", Skill::ESkillParamsType::Value},
    {"[C]", Skill::ESkillParamsType::Count},
};

}

std::string LocalizationSkillsController::GetSkillDesc(Skill::ESkillType type) const {
  std::string text = Translate("Skills/DESC_{0}", type);
  const Skill::ISkillModel* skill = _skillModels.GetSkillModel(type);
  // Without a model there are no numbers, so the placeholders stay in the text.
  if (!skill) return text;
  for (const auto& [placeholder, param] : SkillPlaceholders) {
    // Repeats until the placeholder is gone, so a text may use "[D]" twice and both get the
    // duration.
    for (auto at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at)) {
      text.replace(at, placeholder.size(), NumberText(skill->SkillParams().ValueOr(param)));
    }
  }
  return text;
}

}
