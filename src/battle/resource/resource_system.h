#pragma once

#include "battle/characters/characters.h"
#include "battle/resource/resource.h"
#include "battle/world_state/world_state.h"
#include "frame/mediators/mediators.h"
#include "platform/core/container.h"

namespace Game::Systems::Resource::inline Controllers {

/// Hands fighters to the controller of their kind of resource. The variants differ in whom they serve.
class ResourceDispatcher : public IResourceSystem, public Common::Mediators::IUpdatable {
 public:
  ResourceDispatcher(Game::Characters::ICharacterStorage& characters, WorldState::IWorldStateProxyController& world,
                     const All<IResourceController>& controllers);

 protected:
  void Regenerate(Game::Characters::ICharacter& character, float deltaTime);

  Game::Characters::ICharacterStorage& _characters;

 private:
  WorldState::IWorldStateProxyController& _world;
  All<IResourceController> _controllers;
};

/// Regenerates the resource of the living hero only.
struct ResourceSystem final : ResourceDispatcher {
  using ResourceDispatcher::ResourceDispatcher;
  void Update(float deltaTime) override;
};

/// Regenerates everybody's resource, for the duel, where the opponent uses skills too.
struct HeroResourceSystem final : ResourceDispatcher {
  using ResourceDispatcher::ResourceDispatcher;
  void Update(float deltaTime) override;
};

}
