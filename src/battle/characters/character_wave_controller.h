#pragma once

#include <unordered_set>

#include "battle/characters/characters.h"
#include "battle/world_state/world_state.h"

namespace Game::Characters::inline Controllers {

/// Starts the fight when the first enemy of a wave reaches the hero, and ends the wave when only the hero is left.
class CharacterWaveController final : public ICharacterWaveController {
 public:
  CharacterWaveController(ICharacterStorage& characters, WorldState::IWorldStateProxyController& world);

  void AddAvailable(ICharacter& character) override;

 private:
  void EndWaveIfCleared();

  ICharacterStorage& _characters;
  WorldState::IWorldStateProxyController& _world;
  std::unordered_set<const ICharacter*> _engaged;
  bool _isNewBattle = true;
  Subscriptions _subscriptions;
};

}
