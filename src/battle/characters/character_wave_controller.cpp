#include "battle/characters/character_wave_controller.h"

namespace Game::Characters::inline Controllers {

CharacterWaveController::CharacterWaveController(ICharacterStorage& characters,
                                                 WorldState::IWorldStateProxyController& world)
    : _characters(characters), _world(world) {
  // Area skills can kill an enemy that is still walking in, and it may be the last of its wave to go.
  _subscriptions += characters.OnCharacterRemoved.Subscribe([this](ICharacter& removed) {
    if (!_engaged.contains(&removed)) EndWaveIfCleared();
  });
}

void CharacterWaveController::AddAvailable(ICharacter& character) {
  if (!character.IsAlive() || _characters.IsAvailable(character)) return;

  _engaged.insert(&character);
  _characters.AddAvailable(character);
  if (_isNewBattle) {
    _world.SetWorldState(WorldState::EWorldState::Battle);
    _isNewBattle = false;
  }

  ICharacter* player = _characters.LivingPlayer();
  if (player && !player->Target()) player->SetTarget(_characters.GetNearestAvailableEnemy(player->Position()));

  // The factory subscribed earlier, so the enemy has left the registry by the time this runs.
  _subscriptions += character.OnDie.Subscribe([this, &character] {
    _engaged.erase(&character);
    _characters.RemoveAvailable(character);
    EndWaveIfCleared();
  });
}

void CharacterWaveController::EndWaveIfCleared() {
  if (!_characters.AvailableEnemies().empty() || _characters.AllCharacters().size() != 1) return;
  _world.SetWorldState(WorldState::EWorldState::EndWave);
  _isNewBattle = true;
}

}
