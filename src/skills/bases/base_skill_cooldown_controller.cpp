/*
 * Charges the caster for a use and then starts the cooldown, passing the character itself along
 * only when it is an enemy.
 */
#include "skills/bases/base_skill_cooldown_controller.h"

namespace Game::Skills::Executors::Bases::inline Controllers {

void BaseSkillCooldownController::StartCooldown(ICharacter& character, const ISkillModel& skillModel,
                                                ESkillType skillType) {
  auto& model = character.Model();
  // Nothing is checked here: with 10 left and a cost of 15, -5 is written.
  model.SetParamValue(ECharacterParams::Resource, model[ECharacterParams::Resource] - skillModel.SkillManacost());
  if (character.IsEnemy()) {
    _cooldowns.StartCooldown(character, skillModel, skillType);
  } else {
    _cooldowns.StartCooldown(skillType, skillModel);
  }
}

}
