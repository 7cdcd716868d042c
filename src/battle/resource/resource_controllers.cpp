#include "battle/resource/resource_controllers.h"

#include <algorithm>

namespace Game::Systems::Resource::inline Controllers {

void SteadyResourceController::Execute(Game::Characters::ICharacter& character, float deltaTime,
                                       WorldState::EWorldState worldState) {
  using enum Common::Character::ECharacterParams;
  auto& model = character.Model();
  if (worldState != WorldState::EWorldState::Battle || model[Resource] >= model[MaxResource]) return;

  const float rate = model[ResourceRegen] + _modifiers.GetParamsModifiers(character, ResourceRegen);
  const float value = model[Resource] + rate * deltaTime;
  model.SetParamValue(Resource, value < 0 ? 0 : std::min(value, model[MaxResource]));
}

}
