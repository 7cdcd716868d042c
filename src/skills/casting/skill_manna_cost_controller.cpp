/*
 * Adds up the cost of a set of skills and compares it with the fighter's resource; one skill
 * without a model makes the whole set unaffordable.
 */
#include "skills/casting/skill_manna_cost_controller.h"

namespace Game::Skills::inline Controllers {
namespace {

constexpr float ResourceMargin = 1;

}

bool SkillMannaCostController::GetSkillMannaCostAvailable(const ICharacter& character, ESkillType skill) const {
  return GetSkillsMannaCostAvailable(character, {skill});
}

bool SkillMannaCostController::GetSkillsMannaCostAvailable(const ICharacter& character,
                                                           const std::vector<ESkillType>& skills) const {
  float cost = 0;
  for (const ESkillType skill : skills) {
    const ISkillModel* model = _skillModels.GetSkillModel(skill);
    if (!model) return false;
    cost += model->SkillManacost();
  }
  // With costs of 10 and 19, a resource of 30 leaves 1 and passes, while 29 leaves 0 and fails.
  // Even a free skill needs 1 point.
  return character.Model()[ECharacterParams::Resource] - cost >= ResourceMargin;
}

}
