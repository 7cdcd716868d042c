/*
 * Moves and turns the hero as the current phase demands. Phase and portal events prepare the
 * motion: Follow starts a walk and forgets the last portal, HeadFor stores the chosen one. Update
 * then carries the motion out frame by frame, and WalkTo ends a stretch by setting the hero on his
 * stop and making him idle. The phase is only read here, not set.
 */
#include "battle_flow/player/adventure_player_move_controller.h"

#include "battle/characters/facing.h"

namespace Game::Player::inline Controllers {

using Characters::ICharacter;
using Portal::EPortalType;
using Systems::AI::StateMachine::ECharacterState;
using WorldState::EWorldState;

namespace {

constexpr float WalkSpeed = 6;
constexpr float WalkingTurnShare = 0.05f;
constexpr float FightingTurnShare = 0.2f;

}

AdventurePlayerMoveController::AdventurePlayerMoveController(
    const Characters::ICharacterStorage& characters, WorldState::IWorldStateProxyController& world,
    const Systems::AI::StateMachine::IStateMachineStorage& machines, Portal::IPortalSelectController& choice,
    const Portal::IPortalStorage& portals, Effects::IEffectsStorage& effects)
    : _characters(characters), _world(world), _machines(machines), _portals(portals), _effects(effects) {
  _subscriptions += world.OnWorldStateUpdate.Subscribe([this](EWorldState phase) { Follow(phase); });
  _subscriptions += choice.OnPortalSelect.Subscribe([this](EPortalType type) { HeadFor(type); });
}

void AdventurePlayerMoveController::Update(float deltaTime) {
  ICharacter* hero = _characters.Player();
  if (!hero) return;
  const float step = WalkSpeed * deltaTime;
  switch (_world.CurrentState()) {
    case EWorldState::PlayNotify: WalkTo(FightingPlace, *hero, step); break;
    case EWorldState::Battle: Characters::TurnTowardsTarget(*hero, FightingTurnShare); break;
    // WalkTo makes the hero idle at his stop, so the walking test ends this stretch although the
    // phase may last longer.
    case EWorldState::EndWave:
      if (!IsWalking(*hero)) break;
      Characters::TurnForward(*hero, WalkingTurnShare);
      WalkTo(ChoosingPlace, *hero, step);
      break;
    // The blue portal is approached during SelectPortal, the purple one during EndWalk. Until a
    // choice is made there is no destination and the hero waits.
    case EWorldState::SelectPortal:
    case EWorldState::EndWalk:
      if (_portal) WalkIntoPortal(*hero, step);
      break;
    default: break;
  }
}

void AdventurePlayerMoveController::Follow(EWorldState phase) {
  const ICharacter* hero = _characters.Player();
  if (!hero) return;
  // Without this the hero would set off for the old portal as soon as the next SelectPortal began.
  if (phase == EWorldState::StartStage) _portal.reset();
  if (phase == EWorldState::EndWave) _effects.DisableEffects();
  if (phase == EWorldState::EndWave || phase == EWorldState::EndWalk) _machines.Advance(*hero, ECharacterState::Walk);
}

void AdventurePlayerMoveController::HeadFor(EPortalType type) {
  const ICharacter* hero = _characters.Player();
  const Portal::PortalView* portal = _portals.GetPortal(type);
  if (!hero || !portal) return;
  const Vector3 position = portal->Object().Position();
  // The portal's height is left out, so a hero standing at height 0 turns without tilting. The
  // rotation is fixed at the moment of choice.
  _portal = {position, LookRotation(Vector3(position.x, 0, position.z) - hero->Position())};
  // A blue choice brings no phase change at once, so the walk starts here. For the purple one
  // Follow starts it on EndWalk.
  if (_world.CurrentState() == EWorldState::SelectPortal) _machines.Advance(*hero, ECharacterState::Walk);
}

void AdventurePlayerMoveController::WalkTo(float place, ICharacter& hero, float step) {
  hero.Move({0, 0, step});
  SceneObject& body = hero.CharacterView()->Object();
  if (body.LocalPosition().z < place) return;
  // Takes back any overshoot and sideways offset. With a step of 0.12, a hero at 9.95 comes to
  // 10.07 and is set to exactly 10, which still passes the handler's >= test.
  body.SetLocalPosition({0, 0, place});
  _machines.Advance(hero, ECharacterState::Idle);
}

void AdventurePlayerMoveController::WalkIntoPortal(ICharacter& hero, float step) {
  Characters::TurnTowards(hero, _portal->Rotation, WalkingTurnShare);
  // Forward speed stays full and only the sideways part depends on direction. With the portal 3 to
  // the side and 4 ahead, a step of 0.1 gives 0.06 sideways and 0.1 forward.
  hero.Move({step * Normalized(_portal->Position - hero.Position()).x, 0, step});
}

bool AdventurePlayerMoveController::IsWalking(const ICharacter& hero) const {
  const auto* machine = _machines.GetMachineByCharacter(hero);
  return machine && machine->CurrentState() == ECharacterState::Walk;
}

}
