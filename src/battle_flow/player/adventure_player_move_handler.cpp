/*
 * Watches how far the hero has come and turns the places he reaches into phase changes. PlayNotify
 * shows him and starts his walk; from then on Update compares his position with the stops defined
 * by AdventurePlayerMoveController. The first stop leads to a reward or to the battle, the second
 * opens the choice of portals, and reaching the portal during EndWalk ends the game.
 */
#include "battle_flow/player/adventure_player_move_handler.h"

#include "battle_flow/player/adventure_player_move_controller.h"

namespace Game::Player::inline Controllers {

using Portal::EPortalType;
using StageReward::EStageRewardType;
using Systems::AI::StateMachine::ECharacterState;
using WorldState::EWorldState;

AdventurePlayerMoveHandler::AdventurePlayerMoveHandler(WorldState::IWorldStateProxyController& world,
                                                       const Characters::ICharacterStorage& characters,
                                                       const Level::ILevelController& level,
                                                       Portal::IPortalSelectController& choice,
                                                       const Portal::IPortalStorage& portals,
                                                       const StageReward::IStageRewardStorage& stageRewards,
                                                       const Systems::AI::StateMachine::IStateMachineStorage& machines)
    : _world(world), _characters(characters), _level(level), _stageRewards(stageRewards) {
  _subscriptions +=
      choice.OnPortalSelect.Subscribe([this, &portals](EPortalType type) { _portal = portals.GetPortal(type); });
  _subscriptions += world.OnWorldStateUpdate.Subscribe([this, &machines](EWorldState phase) {
    const Characters::ICharacter* hero = _characters.Player();
    if (phase != EWorldState::PlayNotify || !hero) return;
    // He was hidden on reaching the last stage's portal, so he has to be shown again.
    hero->CharacterView()->Object().SetActive(true);
    machines.Advance(*hero, ECharacterState::Walk);
  });
}

void AdventurePlayerMoveHandler::Update(float) {
  const Characters::ICharacter* hero = _characters.Player();
  if (!hero) return;
  SceneObject& body = hero->CharacterView()->Object();
  const float walked = body.LocalPosition().z;
  switch (_world.CurrentState()) {
    case EWorldState::PlayNotify:
      if (walked >= AdventurePlayerMoveController::FightingPlace) BeginStage();
      break;
    case EWorldState::EndWave:
      if (walked >= AdventurePlayerMoveController::ChoosingPlace) _world.SetWorldState(EWorldState::SelectPortal);
      break;
    case EWorldState::SelectPortal:
      // Only hides the hero. The next stage is started by PortalSelectController through the
      // loading screen, not from here.
      if (HasReachedPortal(body)) body.SetActive(false);
      break;
    case EWorldState::EndWalk:
      if (!HasReachedPortal(body)) break;
      body.SetActive(false);
      _world.SetWorldState(EWorldState::EndGame);
      break;
    default: break;
  }
}

void AdventurePlayerMoveHandler::BeginStage() {
  const auto* heal = _stageRewards.GetStageRewardView(EStageRewardType::Heal);
  // The reward phase needs a stage that allows healing and a heal that exists and can still be
  // taken. If one of these is lacking, the battle begins directly.
  if (Level::CanBeHealStage(_level.LevelWave()) && heal && heal->CanBeTaken()) {
    _world.SetWorldState(EWorldState::SelectReward);
  } else {
    // Update calls this again in each frame that still finds PlayNotify, so the event repeats
    // until the phase changes.
    OnBattleBegin.Raise();
  }
}

bool AdventurePlayerMoveHandler::HasReachedPortal(const SceneObject& body) const {
  constexpr float PortalReach = 1;
  // Only the distance along z counts, not the sideways one. A portal at z 25 is reached from z 24
  // on; before the first choice the result is false.
  return _portal && body.Position().z >= _portal->Object().Position().z - PortalReach;
}

}
