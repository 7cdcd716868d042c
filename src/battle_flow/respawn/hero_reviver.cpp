/*
 * Gives the hero part of the health back, moves its state machine to `Respawn` and, after a wait,
 * sets the world's next state.
 */
#include "battle_flow/respawn/hero_reviver.h"

#include "progression/character/character_enums.h"

namespace Game::Respawn::inline Controllers {

using Common::Character::ECharacterParams;
using Systems::AI::StateMachine::ECharacterState;

void HeroReviver::Revive() {
  if (const Characters::ICharacter* hero = _characters.Player()) {
    auto& model = hero->Model();
    // The recovery is a percentage: 50 with a `MaxHp` of 200 gives 100.
    model.SetParamValue(ECharacterParams::Hp, model[ECharacterParams::MaxHp] * _terms.ParamsRecovery() / 100);
    _machines.Advance(*hero, ECharacterState::Respawn);
  }
  _routines.StartRoutine(StandUp());
}

Routine HeroReviver::StandUp() {
  constexpr float StandUpTime = 1.2f;
  co_await RealSeconds{StandUpTime};
  _world.SetWorldState(_requests.NextState());
}

}
