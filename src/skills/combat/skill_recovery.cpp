/*
 * Raises health and resource within their limits and shows heals as text.
 */
#include "skills/combat/skill_recovery.h"

#include "battle/param/combat_formulas.h"
#include "platform/core/texts.h"

namespace Game::Skills::inline Controllers {

// At 90 of 100 health, a heal of 25 shows 25 but adds 10.
void SkillRecovery::Heal(ICharacter& character, float amount) {
  ShowHeal(character, amount);
  AddHealth(character, amount);
}

void SkillRecovery::ShowHeal(const ICharacter& character, float amount) {
  if (character.IsAlive()) _texts.ShowText(WholeText(amount), character, DamageText::EDamageType::Heal);
}

void AddHealth(ICharacter& character, float amount) {
  if (character.IsAlive()) Param::AddWithin(character.Model(), ECharacterParams::Hp, ECharacterParams::MaxHp, amount);
}

// Unlike AddHealth, this doesn't ask whether the fighter is alive.
void AddResource(ICharacter& character, float amount) {
  Param::AddWithin(character.Model(), ECharacterParams::Resource, ECharacterParams::MaxResource, amount);
}

}
