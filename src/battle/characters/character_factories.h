#pragma once

#include "battle/characters/character_builder.h"
#include "battle_flow/level/level.h"
#include "frame/currency/currency.h"
#include "frame/game_mode/game_mode_enums.h"
#include "platform/core/random.h"
#include "skills/auto_play/auto_play.h"

namespace Game::Characters {

inline namespace Settings {

/// How far, in percent, each number of a duel's opponent may lie from the player's own.
struct HeroFightRandomParamSettings {
  int MinValue = 0;
  int MaxValue = 0;
};

}

inline namespace Controllers {

/// Creates the fighters of Classic and Adventure, with enemies as strong as the chapter and the stage ask for.
class CharacterFactory final : public ICharacterFactory {
 public:
  CharacterFactory(Common::GameMode::EGameType gameType, CharacterBuilder& builder, ICharacterTemplatesCleaner& cleaner,
                   Common::Character::ICharacterParamsModelController& params,
                   Common::Currency::ICurrencyStorage& currencies, Level::ILevelController& level);

  ICharacter& Create(Common::Character::ECharacterType type, SceneObject* parent, ECharacterTeam team,
                     Quaternion rotation, Systems::AI::StateMachine::ECharacterState defaultState) override;

 private:
  int StageLevel() const;

  Common::GameMode::EGameType _gameType;
  CharacterBuilder& _builder;
  ICharacterTemplatesCleaner& _cleaner;
  Common::Character::ICharacterParamsModelController& _params;
  Common::Currency::ICurrencyStorage& _currencies;
  Level::ILevelController& _level;
  Subscriptions _subscriptions;
};

/// Creates the fighters of a duel. The opponent's type decides its look and its attack, but its numbers are drawn
/// around those of the player's hero. Its body stays where it falls.
class HeroCharacterFactory final : public ICharacterFactory {
 public:
  HeroCharacterFactory(CharacterBuilder& builder, Common::Character::ICharacterParamsModelController& params,
                       Common::Character::ICharacterDataStorage& roster, Common::Currency::ICurrencyStorage& currencies,
                       const HeroFightRandomParamSettings& settings, Random& random);

  ICharacter& Create(Common::Character::ECharacterType type, SceneObject* parent, ECharacterTeam team,
                     Quaternion rotation, Systems::AI::StateMachine::ECharacterState defaultState) override;

 private:
  Common::Character::ParamTable OpponentParams();

  CharacterBuilder& _builder;
  Common::Character::ICharacterParamsModelController& _params;
  Common::Character::ICharacterDataStorage& _roster;
  Common::Currency::ICurrencyStorage& _currencies;
  const HeroFightRandomParamSettings& _settings;
  Random& _random;
};

/// Creates a hero through the scene's factory and hands its skills to the automatic player.
class AutoPlayCharacterFactory final : public IAutoPlayCharacterFactory {
 public:
  AutoPlayCharacterFactory(AutoPlay::IAutoPlayController& autoPlay, ICharacterFactory& factory,
                           AutoPlay::IAutoPlayExecutorFactory& executors)
      : _autoPlay(autoPlay), _factory(factory), _executors(executors) {}

  ICharacter& Create(Common::Character::ECharacterType type, SceneObject* parent, ECharacterTeam team,
                     Quaternion rotation, Systems::AI::StateMachine::ECharacterState defaultState) override;

 private:
  AutoPlay::IAutoPlayController& _autoPlay;
  ICharacterFactory& _factory;
  AutoPlay::IAutoPlayExecutorFactory& _executors;
  Subscriptions _subscriptions;
};

}

}
