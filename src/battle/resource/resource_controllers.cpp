/*
 * Refills a character's resource during battle at a steady rate, and leaves a full one alone.
 */
#include "battle/resource/resource_controllers.h"

#include "battle/param/combat_formulas.h"

namespace Game::Systems::Resource::inline Controllers {

void SteadyResourceController::Execute(Game::Characters::ICharacter& character, float deltaTime,
                                       WorldState::EWorldState worldState) {
  using enum Common::Character::ECharacterParams;
  auto& model = character.Model();
  if (worldState != WorldState::EWorldState::Battle || model[Resource] >= model[MaxResource]) return;

  // The rate is per second: a base of 5 with a modifier of 1 adds 3 in half a second.
  const float rate = model[ResourceRegen] + _modifiers.GetParamsModifiers(character, ResourceRegen);
  Param::AddWithin(model, Resource, MaxResource, rate * deltaTime);
}

}
