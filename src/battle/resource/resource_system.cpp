/*
 * Passes characters, on every frame, to the controller that matches their kind of resource, along
 * with the current phase. The base class does the matching, and the derived classes choose the
 * characters.
 */
#include "battle/resource/resource_system.h"

namespace Game::Systems::Resource::inline Controllers {

using Game::Characters::ICharacter;

ResourceDispatcher::ResourceDispatcher(Game::Characters::ICharacterStorage& characters,
                                       WorldState::IWorldStateProxyController& world,
                                       const All<IResourceController>& controllers)
    : _characters(characters), _world(world), _controllers(controllers) {}

void ResourceDispatcher::Regenerate(ICharacter& character, float deltaTime) {
  // The loop does not stop at a match, so two controllers of one kind would both add their share.
  // A kind without a controller is passed over.
  for (IResourceController* controller : _controllers) {
    if (controller->ResourceType() == character.CharacterStaticData().ResourceType) {
      controller->Execute(character, deltaTime, _world.CurrentState());
    }
  }
}

void ResourceSystem::Update(float deltaTime) {
  if (ICharacter* player = _characters.LivingPlayer()) Regenerate(*player, deltaTime);
}

void HeroResourceSystem::Update(float deltaTime) {
  for (ICharacter* character : _characters.AllCharacters()) Regenerate(*character, deltaTime);
}

}
