#pragma once

#include <memory>
#include <vector>

#include "battle/characters/characters.h"
#include "battle/health_bar/health_bar.h"
#include "battle/state_machine/character_state_machine.h"
#include "frame/data_providers/character_data.h"
#include "platform/core/container.h"
#include "platform/scene/scene.h"

namespace Game::Characters::inline Data {

/// Everything that sets one new fighter apart from the next.
struct CharacterOrder {
  Common::Character::ECharacterType Type;
  SceneObject* Parent;
  ECharacterTeam Team;
  Quaternion Rotation;
  Systems::AI::StateMachine::ECharacterState DefaultState;
  Common::Character::ParamTable Params;
  /// The number on an enemy's health bar.
  int Level;
};

}

namespace Game::Characters::inline Controllers {

/// The work that the factories share: puts a fighter together, registers it, and takes an enemy out of the battle
/// when it has died. It owns the fighters until the scene ends, because hits still in flight refer to the dead.
class CharacterBuilder final : public IDisposable {
 public:
  CharacterBuilder(Scene& scene, Common::Mediators::IUpdateMediator& updates, ICharacterStorage& characters,
                   Systems::AI::StateMachine::IStateMachineStorage& machines,
                   Systems::HealthBar::IHealthBarFactory& healthBars,
                   const Common::Character::CharactersViewsSettings& views,
                   Common::DataProviders::ICharacterDataProvider& characterData);

  ICharacter& Build(const CharacterOrder& order);
  void Dispose() override;

 private:
  struct Fighter {
    std::unique_ptr<ICharacter> Character;
    std::unique_ptr<Systems::AI::StateMachine::StateMachine> Machine;
  };

  Common::Character::CharacterView& CreateView(const CharacterOrder& order);
  std::unique_ptr<ICharacter> CreateCharacter(const CharacterOrder& order);

  Scene& _scene;
  Common::Mediators::IUpdateMediator& _updates;
  ICharacterStorage& _characters;
  Systems::AI::StateMachine::IStateMachineStorage& _machines;
  Systems::HealthBar::IHealthBarFactory& _healthBars;
  const Common::Character::CharactersViewsSettings& _views;
  Common::DataProviders::ICharacterDataProvider& _characterData;
  std::vector<Fighter> _fighters;
  Subscriptions _subscriptions;
};

}
