#pragma once

#include <optional>

#include "battle/player/player.h"
#include "platform/core/random.h"
#include "skills/auto_play/auto_play.h"

namespace Game::AutoPlay::inline Controllers {

/// Keeps one skill chosen for a fighter and fires it as soon as it can be used. While the choice waits for its
/// cooldown or its cost, no other skill is fired.
class AutoPlayExecutor final : public IAutoPlayExecutor {
 public:
  AutoPlayExecutor(IAutoPlayPriorityHandler& priorities, ICharacter& character, AutoPlayStates states,
                   Player::IPlayerActionHandler& playerActions, Random& random);

  bool HasStates() const override { return !_states.empty(); }
  Characters::ECharacterTeam Team() const override { return _character.CharacterStaticData().Team; }
  void StartAutoPlay() override;
  void StopAutoPlay() override { _isActive = false; }
  void Execute(float deltaTime) override;

 private:
  void SelectState();
  std::vector<IAutoPlayState*> Candidates(EAutoPlayStatePriority priority) const;

  ICharacter& _character;
  Random& _random;
  AutoPlayStates _states;
  IAutoPlayState* _required = nullptr;
  /// The skill fired or tapped last, which loses the next tie.
  std::optional<ESkillType> _previous;
  bool _isActive = false;
  Subscriptions _subscriptions;
};

/// Makes the choosers, so that the battle needs to know only their contract.
class AutoPlayExecutorFactory final : public IAutoPlayExecutorFactory {
 public:
  AutoPlayExecutorFactory(IAutoPlayStateFactory& states, Player::IPlayerActionHandler& playerActions,
                          IAutoPlayPriorityHandler& priorities, Random& random)
      : _states(states), _playerActions(playerActions), _priorities(priorities), _random(random) {}

  std::shared_ptr<IAutoPlayExecutor> CreateExecutor(ICharacter& character) override;

 private:
  IAutoPlayStateFactory& _states;
  Player::IPlayerActionHandler& _playerActions;
  IAutoPlayPriorityHandler& _priorities;
  Random& _random;
};

}
