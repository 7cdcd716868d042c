/*
 * Decides the numbers and the level of a new fighter, then leaves its assembly to
 * CharacterBuilder. One factory takes an enemy's params from its type and the stage level, the
 * other draws them around those of the selected hero. The third wraps either of them and adds an
 * auto-play executor to what it returns. Each handler added here to OnDie comes after the one that
 * Build has already subscribed.
 */
#include "battle/characters/character_factories.h"

#include "platform/core/numbers.h"

namespace Game::Characters::inline Controllers {

using Common::Character::ECharacterParams;
using Common::Character::ECharacterType;
using Common::Character::ParamTable;
using Common::Currency::ECurrencyType;
using Systems::AI::StateMachine::ECharacterState;

namespace {

/// What an opponent draws afresh. Its timing stays the player's.
constexpr ECharacterParams OpponentVariedParams[] = {ECharacterParams::MaxHp,         ECharacterParams::MaxResource,
                                                     ECharacterParams::HpRegen,       ECharacterParams::ResourceRegen,
                                                     ECharacterParams::SpendResource, ECharacterParams::Damage,
                                                     ECharacterParams::CritChance,    ECharacterParams::CritMultiply,
                                                     ECharacterParams::Armor,         ECharacterParams::DodgeChance};

}

CharacterFactory::CharacterFactory(Common::GameMode::EGameType gameType, CharacterBuilder& builder,
                                   ICharacterTemplatesCleaner& cleaner,
                                   Common::Character::ICharacterParamsModelController& params,
                                   Common::Currency::ICurrencyStorage& currencies, Level::ILevelController& level)
    : _gameType(gameType),
      _builder(builder),
      _cleaner(cleaner),
      _params(params),
      _currencies(currencies),
      _level(level) {}

ICharacter& CharacterFactory::Create(ECharacterType type, SceneObject* parent, ECharacterTeam team, Quaternion rotation,
                                     ECharacterState defaultState) {
  const bool isEnemy = team == ECharacterTeam::Enemy;
  const int level = StageLevel();
  // The player's side gets the stored params of its type, whatever the level. For an enemy the
  // level shapes the params, and it also goes into the order for the health bar.
  ParamTable params = isEnemy ? _params.GetEnemyParams(type, level) : _params.CharacterParams(type).value();

  ICharacter& character = _builder.Build({type, parent, team, rotation, defaultState, std::move(params), level});
  if (isEnemy) {
    // An enemy's view is handed over at its death, so the body remains in the scene until the
    // cleaner destroys it.
    _subscriptions +=
        character.OnDie.Subscribe([this, &character] { _cleaner.AddCharacter(*character.CharacterView()); });
  }
  return character;
}

// In Adventure each wave past the first adds one level: chapter 4 at wave 3 gives 4 + 3 - 1 = 6,
// and wave 1 gives 4 itself. In the other modes the chapter alone is the level. The sum is made in
// 64 bits and narrowed to int at the end.
int CharacterFactory::StageLevel() const {
  const std::int64_t chapter = _currencies.GetCurrency(ECurrencyType::Stage);
  return Saturate(_gameType == Common::GameMode::EGameType::Adventure ? chapter + _level.LevelWave() - 1 : chapter);
}

HeroCharacterFactory::HeroCharacterFactory(CharacterBuilder& builder,
                                           Common::Character::ICharacterParamsModelController& params,
                                           Common::Character::ICharacterDataStorage& roster,
                                           Common::Currency::ICurrencyStorage& currencies,
                                           const HeroFightRandomParamSettings& settings, Random& random)
    : _builder(builder),
      _params(params),
      _roster(roster),
      _currencies(currencies),
      _settings(settings),
      _random(random) {}

ICharacter& HeroCharacterFactory::Create(ECharacterType type, SceneObject* parent, ECharacterTeam team,
                                         Quaternion rotation, ECharacterState defaultState) {
  ParamTable params = team == ECharacterTeam::Enemy ? OpponentParams() : _params.CharacterParams(type).value();
  // The level has no part in the opponent's numbers here. The builder reads it for the health bar,
  // and so only for an enemy.
  const int level = _currencies.GetCurrency(ECurrencyType::Stage);
  return _builder.Build({type, parent, team, rotation, defaultState, std::move(params), level});
}

// Starts from the params of the player's selected character, not from those of the opponent's
// type. The table is a local copy, so scaling it leaves the player's own numbers alone.
ParamTable HeroCharacterFactory::OpponentParams() {
  ParamTable params = _params.CharacterParams(_roster.SelectedCharacter()).value();
  for (const ECharacterParams param : OpponentVariedParams) {
    // A param that the table lacks is skipped and uses up no random draw.
    if (float* value = params.Find(param)) {
      // The upper bound of Range is exclusive, hence the + 1. With settings of -10 and 10 the draw
      // runs from -10 to 10, and a draw of -10 turns 200 into 200 * 90 / 100 = 180. Each param
      // gets a draw of its own.
      const int percent = _random.Range(_settings.MinValue, _settings.MaxValue + 1);
      *value *= static_cast<float>(percent + 100) / 100;
    }
  }
  // Set after the loop, so that the opponent starts with the full health it has just drawn and not
  // with the player's current value.
  params[ECharacterParams::Hp] = params.ValueOr(ECharacterParams::MaxHp);
  params[ECharacterParams::Resource] = 0;
  return params;
}

ICharacter& AutoPlayCharacterFactory::Create(ECharacterType type, SceneObject* parent, ECharacterTeam team,
                                             Quaternion rotation, ECharacterState defaultState) {
  ICharacter& character = _factory.Create(type, parent, team, rotation, defaultState);
  const auto executor = _executors.CreateExecutor(character);
  _autoPlay.AddAutoPlayExecutor(executor);
  if (character.IsEnemy()) {
    // The executor is captured by value, since the local is gone when the enemy dies. The hero's
    // executor is not withdrawn at death, in line with the builder, which keeps the hero
    // registered for a revive.
    _subscriptions += character.OnDie.Subscribe([this, executor] { _autoPlay.RemoveAutoPlayExecutor(*executor); });
  }
  return character;
}

}
