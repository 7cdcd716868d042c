/*
 * Gives the hero a target and takes it away as the fight goes on. Phase changes pick the nearest
 * enemy or clear the target, and a death passes the hero on to the enemy with the least health.
 */
#include "battle/player/player_target_finder_controller.h"

#include <algorithm>

namespace Game::Player::inline Controllers {

using Characters::ICharacter;
using WorldState::EWorldState;

PlayerTargetFinderController::PlayerTargetFinderController(Characters::ICharacterStorage& characters,
                                                           WorldState::IWorldStateProxyController& world,
                                                           Attack::ITakeDamageController& damage)
    : _characters(characters) {
  _subscriptions += world.OnWorldStateUpdate.Subscribe([this](EWorldState phase) { Follow(phase); });
  _subscriptions += damage.OnCharacterDie.Subscribe([this](ICharacter& fallen) {
    ICharacter* hero = _characters.Player();
    // Compares with `Target` and not `LivingTarget`, as the one in question has just died. With no
    // enemy left, the target becomes null.
    if (hero && hero->Target() == &fallen) hero->SetTarget(WeakestEnemy());
  });
}

void PlayerTargetFinderController::Follow(EWorldState phase) {
  ICharacter* hero = _characters.Player();
  if (!hero) return;

  // A target that is already set is kept. Clearing it between fights is therefore what lets the
  // next fight choose by distance again.
  if (phase == EWorldState::Battle && !hero->Target()) {
    hero->SetTarget(_characters.GetNearestAvailableEnemy(hero->Position()));
  } else if (phase == EWorldState::BattleWalk || phase == EWorldState::EndWave) {
    hero->SetTarget(nullptr);
  }
}

ICharacter* PlayerTargetFinderController::WeakestEnemy() const {
  const std::vector<ICharacter*> enemies = _characters.AvailableEnemies();
  // `std::ranges::min` needs at least one element. Of enemies with 30, 12 and 12 health it gives
  // the first with 12.
  if (enemies.empty()) return nullptr;
  return std::ranges::min(enemies, {},
                          [](ICharacter* enemy) { return enemy->Model()[Common::Character::ECharacterParams::Hp]; });
}

}
