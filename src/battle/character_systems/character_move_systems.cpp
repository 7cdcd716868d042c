/*
 * Moves enemies and engages them with the hero. In CharacterMoveSystem they walk until they cross
 * the fighting line, where they receive the hero as target and join the available enemies one by
 * one. In Adventure they stand still, and AdventureBattleHandler engages them together when the
 * battle begins. In both, having a target marks an enemy as engaged, and from then on these
 * systems only turn it.
 */
#include "battle/character_systems/character_move_systems.h"

#include "battle/characters/facing.h"
#include "battle/characters/road.h"

namespace Game::Systems::Characters::inline Controllers {

using Game::Characters::FightingLineZ;
using Game::Characters::ICharacter;
using WorldState::EWorldState;

namespace {

constexpr float EnemyTurnShare = 0.05f;
// WalkIn multiplies this by the frame's time, so a frame of 0.02 s moves an enemy by 0.08.
constexpr float WalkSpeed = 4;
/// While the floor scrolls, it carries enemies along too.
constexpr float WalkSpeedOnScrollingFloor = 10;

}

void CharacterMoveSystem::Update(float deltaTime) {
  for (ICharacter* character : _characters.AllCharacters()) {
    if (!character->IsEnemy()) continue;
    // The target is tested first because it ends the walk. An enemy that died without one is
    // neither turned nor moved.
    if (character->Target()) {
      Game::Characters::TurnTowardsTarget(*character, EnemyTurnShare);
    } else if (character->IsAlive()) {
      WalkIn(*character, deltaTime);
    }
  }
}

void CharacterMoveSystem::WalkIn(ICharacter& enemy, float deltaTime) {
  const EWorldState phase = _world.CurrentState();
  const float speed =
      phase == EWorldState::Play || phase == EWorldState::PlayNotify ? WalkSpeedOnScrollingFloor : WalkSpeed;
  enemy.Move({0, 0, -speed * deltaTime});

  const Vector3 position = enemy.Position();
  if (position.z > FightingLineZ) return;

  // The last step may carry the enemy past the line, so it is put back exactly on it, with x and y
  // kept.
  enemy.CharacterView()->Object().SetPosition({position.x, position.y, FightingLineZ});
  // From the next update on, the target keeps this enemy out of WalkIn, so that it is not engaged
  // again each frame.
  enemy.SetTarget(_characters.Player());
  _wave.AddAvailable(enemy);
  _machines.Advance(enemy, AI::StateMachine::ECharacterState::Idle);
}

void AdventureCharacterMoveSystem::Update(float) {
  for (ICharacter* character : _characters.AllCharacters()) {
    if (!character->IsEnemy()) continue;
    // The whole stage is engaged at once, so an enemy without a target means none has one yet.
    if (!character->Target()) return;
    Game::Characters::TurnTowardsTarget(*character, EnemyTurnShare);
  }
}

AdventureBattleHandler::AdventureBattleHandler(Game::Characters::ICharacterStorage& characters,
                                               Game::Characters::ICharacterWaveController& wave,
                                               Player::IAdventurePlayerMoveHandler& walk) {
  // The listener refers to the storage and the wave directly, so both must outlive the
  // subscription.
  _subscriptions += walk.OnBattleBegin.Subscribe([&characters, &wave] {
    for (ICharacter* character : characters.AllCharacters()) {
      if (!character->IsEnemy()) continue;
      character->SetTarget(characters.Player());
      wave.AddAvailable(*character);
    }
  });
}

}
