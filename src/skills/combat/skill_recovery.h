#pragma once

#include "battle/damage_text/damage_text.h"
#include "skills/skills.h"

namespace Game::Skills::inline Controllers {

/// Heals fighters and shows by how much. The dead are left alone: health would raise a corpse that has paid out.
class SkillRecovery {
 public:
  explicit SkillRecovery(DamageText::IDamageTextController& texts) : _texts(texts) {}

  /// Shows the whole amount, then adds what fits.
  void Heal(ICharacter& character, float amount);
  void ShowHeal(const ICharacter& character, float amount);

 private:
  DamageText::IDamageTextController& _texts;
};

/// Adds to a living fighter's health, up to its maximum.
void AddHealth(ICharacter& character, float amount);
/// Adds to the resource, keeping it between 0 and its maximum.
void AddResource(ICharacter& character, float amount);

}
