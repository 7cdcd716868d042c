#pragma once

#include <optional>

#include "battle/characters/characters.h"
#include "battle/effects/effects.h"
#include "battle/player/player.h"
#include "battle/state_machine/state_machine.h"
#include "battle/world_state/world_state.h"
#include "battle_flow/portal/portal.h"
#include "battle_flow/portal/portal_enums.h"
#include "frame/mediators/mediators.h"

namespace Game::Player::inline Controllers {

/// Walks the hero of an adventure in to the fight, on to the portals and into the chosen one, and turns him.
class AdventurePlayerMoveController final : public IPlayerMoveController, public Common::Mediators::IUpdatable {
 public:
  /// The hero's two stops on a stage, as distances from where he enters it.
  static constexpr float FightingPlace = 10;
  static constexpr float ChoosingPlace = 18;

  AdventurePlayerMoveController(const Characters::ICharacterStorage& characters,
                                WorldState::IWorldStateProxyController& world,
                                const Systems::AI::StateMachine::IStateMachineStorage& machines,
                                Portal::IPortalSelectController& choice, const Portal::IPortalStorage& portals,
                                Effects::IEffectsStorage& effects);

  void Update(float deltaTime) override;

 private:
  struct Destination {
    Vector3 Position;
    Quaternion Rotation;
  };

  void Follow(WorldState::EWorldState phase);
  void HeadFor(Portal::EPortalType type);
  void WalkTo(float place, Characters::ICharacter& hero, float step);
  void WalkIntoPortal(Characters::ICharacter& hero, float step);
  bool IsWalking(const Characters::ICharacter& hero) const;

  const Characters::ICharacterStorage& _characters;
  const WorldState::IWorldStateProxyController& _world;
  const Systems::AI::StateMachine::IStateMachineStorage& _machines;
  const Portal::IPortalStorage& _portals;
  Effects::IEffectsStorage& _effects;
  std::optional<Destination> _portal;
  Subscriptions _subscriptions;
};

}
