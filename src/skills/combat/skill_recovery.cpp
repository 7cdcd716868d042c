#include "skills/combat/skill_recovery.h"

#include <algorithm>

#include "platform/core/texts.h"

namespace Game::Skills::inline Controllers {
namespace {

void AddWithin(ICharacter& character, ECharacterParams param, ECharacterParams maximum, float amount) {
  auto& model = character.Model();
  model.SetParamValue(param, std::max(std::min(model[param] + amount, model[maximum]), 0.0f));
}

}

void SkillRecovery::Heal(ICharacter& character, float amount) {
  ShowHeal(character, amount);
  AddHealth(character, amount);
}

void SkillRecovery::ShowHeal(const ICharacter& character, float amount) {
  if (character.IsAlive()) _texts.ShowText(WholeText(amount), character, DamageText::EDamageType::Heal);
}

void AddHealth(ICharacter& character, float amount) {
  if (character.IsAlive()) AddWithin(character, ECharacterParams::Hp, ECharacterParams::MaxHp, amount);
}

void AddResource(ICharacter& character, float amount) {
  AddWithin(character, ECharacterParams::Resource, ECharacterParams::MaxResource, amount);
}

}
