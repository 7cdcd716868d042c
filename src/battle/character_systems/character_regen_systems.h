#pragma once

#include "battle/character_systems/character_systems.h"
#include "battle/characters/characters.h"
#include "battle/param/param.h"
#include "battle/world_state/world_state.h"
#include "frame/mediators/mediators.h"

namespace Game::Systems::Characters::inline Controllers {

/// Regenerates the health of the living in every phase.
class CharacterRegenSystem final : public ICharacterRegenSystem, public Common::Mediators::IUpdatable {
 public:
  CharacterRegenSystem(Game::Characters::ICharacterStorage& characters, Param::IModifiersStorage& modifiers)
      : _characters(characters), _modifiers(modifiers) {}

  void Update(float deltaTime) override;

 private:
  Game::Characters::ICharacterStorage& _characters;
  Param::IModifiersStorage& _modifiers;
};

/// Adventure wears the hero down: health regenerates only during a fight, and buffs do not add to it.
class AdventureCharacterRegenSystem final : public ICharacterRegenSystem, public Common::Mediators::IUpdatable {
 public:
  AdventureCharacterRegenSystem(Game::Characters::ICharacterStorage& characters,
                                WorldState::IWorldStateProxyController& world)
      : _characters(characters), _world(world) {}

  void Update(float deltaTime) override;

 private:
  Game::Characters::ICharacterStorage& _characters;
  WorldState::IWorldStateProxyController& _world;
};

}
