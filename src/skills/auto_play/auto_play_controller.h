#pragma once

#include "battle/attack/attack.h"
#include "battle/characters/characters.h"
#include "battle/param/param.h"
#include "battle/world_state/world_state.h"
#include "frame/mediators/mediators.h"
#include "skills/auto_play/auto_play.h"
#include "skills/skills.h"

namespace Game::AutoPlay::inline Controllers {

/// Runs every fighter's skill chooser while a fight is on, and gives fury and energy for basic attacks.
class AutoPlayController final : public IAutoPlayController,
                                 public Common::Mediators::IUpdatable,
                                 public Common::Mediators::IInitialize {
 public:
  AutoPlayController(WorldState::IWorldStateProxyController& world, Attack::IAttackController& attacks,
                     Param::IModifiersStorage& modifiers, Characters::ICharacterStorage& characters,
                     Skills::ISkillAttackObserver& skillAttack);

  void AddAutoPlayExecutor(std::shared_ptr<IAutoPlayExecutor> executor) override;
  void RemoveAutoPlayExecutor(const IAutoPlayExecutor& executor) override;
  /// Switches automatic play on for the hero, who must exist by now.
  void Initialize() override;
  void Update(float deltaTime) override;

 private:
  bool IsPlaying(Characters::ECharacterTeam team) const;
  void Follow(WorldState::EWorldState phase);
  void RewardAttack(Attack::EAttackDirection direction, ICharacter& attacker);

  WorldState::IWorldStateProxyController& _world;
  Param::IModifiersStorage& _modifiers;
  Characters::ICharacterStorage& _characters;
  Skills::ISkillAttackObserver& _skillAttack;
  std::vector<std::shared_ptr<IAutoPlayExecutor>> _executors;
  bool _isAutoPlay = false;
  bool _isBattle = false;
  Subscriptions _subscriptions;
};

/// Passes the rules' changes of priority on to the choosers.
class AutoPlayPriorityHandler final : public IAutoPlayPriorityHandler {
 public:
  void ChangePriority(ESkillType skillType, EAutoPlayStatePriority priority, ICharacter& character) override {
    OnPriorityChange.Raise(skillType, priority, character);
  }
};

}
