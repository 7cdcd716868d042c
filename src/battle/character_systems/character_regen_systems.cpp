/*
 * Restores health in proportion to the frame's time. Both systems pass each character to
 * RegenerateHealth: one in every phase with the modifiers added, the other only in battle and with
 * no bonus.
 */
#include "battle/character_systems/character_regen_systems.h"

#include "battle/param/combat_formulas.h"

namespace Game::Systems::Characters::inline Controllers {

using Common::Character::ECharacterParams;
using Game::Characters::ICharacter;

namespace {

void RegenerateHealth(ICharacter& character, float bonusRate, float deltaTime) {
  using enum ECharacterParams;
  auto& model = character.Model();
  // Regeneration does not revive the dead, and it leaves full health untouched.
  if (!model.IsAlive() || model[Hp] >= model[MaxHp]) return;
  // A rate of 2 with a bonus of 1 over 0.5 s adds 1.5 health.
  Param::AddWithin(model, Hp, MaxHp, (model[HpRegen] + bonusRate) * deltaTime);
}

}

void CharacterRegenSystem::Update(float deltaTime) {
  for (ICharacter* character : _characters.AllCharacters()) {
    RegenerateHealth(*character, _modifiers.GetParamsModifiers(*character, ECharacterParams::HpRegen), deltaTime);
  }
}

void AdventureCharacterRegenSystem::Update(float deltaTime) {
  if (_world.CurrentState() != WorldState::EWorldState::Battle) return;
  for (ICharacter* character : _characters.AllCharacters()) RegenerateHealth(*character, 0, deltaTime);
}

}
