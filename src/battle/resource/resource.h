/*
 * Declares what a regeneration controller offers: the kind it serves, by which it is chosen, and
 * the step it runs.
 */
#pragma once

#include "battle/characters/character.h"
#include "battle/world_state/world_state_enums.h"

namespace Game::Systems::Resource::inline Interfaces {

/// Regenerates one kind of class resource.
struct IResourceController : Interface {
  virtual Common::Character::EResourceType ResourceType() const = 0;
  // The phase is passed in, so each controller decides when it regenerates.
  virtual void Execute(Game::Characters::ICharacter& character, float deltaTime,
                       WorldState::EWorldState worldState) = 0;
};

struct IResourceSystem : Interface {};

}
