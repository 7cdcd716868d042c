/*
 * Declares the check that moves an adventure's stage on. Events tell it which portal was chosen
 * and when to start the hero's walk, while his position is polled in each Update.
 */
#pragma once

#include "battle/characters/characters.h"
#include "battle/state_machine/state_machine.h"
#include "battle/world_state/world_state.h"
#include "battle_flow/level/level.h"
#include "battle_flow/player/player.h"
#include "battle_flow/portal/portal.h"
#include "battle_flow/stage_reward/stage_reward.h"
#include "frame/mediators/mediators.h"

namespace Game::Player::inline Controllers {

/// Turns the places that the hero reaches into the steps of an adventure's stage.
class AdventurePlayerMoveHandler final : public IAdventurePlayerMoveHandler, public Common::Mediators::IUpdatable {
 public:
  // The subscriptions also capture the portal storage and the state machines by reference, so both
  // must outlive this object, as must the services kept as members.
  AdventurePlayerMoveHandler(WorldState::IWorldStateProxyController& world,
                             const Characters::ICharacterStorage& characters, const Level::ILevelController& level,
                             Portal::IPortalSelectController& choice, const Portal::IPortalStorage& portals,
                             const StageReward::IStageRewardStorage& stageRewards,
                             const Systems::AI::StateMachine::IStateMachineStorage& machines);

  void Update(float deltaTime) override;

 private:
  void BeginStage();
  bool HasReachedPortal(const SceneObject& body) const;

  WorldState::IWorldStateProxyController& _world;
  const Characters::ICharacterStorage& _characters;
  const Level::ILevelController& _level;
  const StageReward::IStageRewardStorage& _stageRewards;
  // Null until a portal has been chosen. The storage destroys a portal on removal, so this pointer
  // must not be used after that.
  const Portal::PortalView* _portal = nullptr;
  Subscriptions _subscriptions;
};

}
