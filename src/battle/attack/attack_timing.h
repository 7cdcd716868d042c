#pragma once

#include <algorithm>

#include "battle/characters/character.h"
#include "battle/param/param.h"
#include "platform/scene/animator_graph.h"

namespace Game::Attack::inline Controllers {

/// How much faster than authored the attack clip must play to fit into the interval between two attacks. The hit
/// comes earlier by the same factor, so that it stays on the strike.
inline float AttackAnimationSpeed(const Characters::ICharacter& attacker, float interval) {
  return std::max(attacker.CharacterView()->AttackAnimation.Length / interval, 1.0f);
}

/// Starts the wait for the fighter's next basic attack afresh.
inline void RestartAttackCooldown(Characters::ICharacter& fighter,
                                  const Param::IParamsCalculatorController& calculator) {
  fighter.Model().SetParamValue(Common::Character::ECharacterParams::AutoAttackCooldown,
                                calculator.CalculateAttackSpeed(fighter));
}

/// Shortens that wait, and tells whether it is over.
inline bool CountDownToAttack(Characters::ICharacter& fighter, float deltaTime) {
  using enum Common::Character::ECharacterParams;
  const float cooldown = fighter.Model()[AutoAttackCooldown] - deltaTime;
  fighter.Model().SetParamValue(AutoAttackCooldown, cooldown);
  return cooldown <= 0;
}

}
