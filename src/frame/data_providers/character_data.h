#pragma once

#include <vector>

#include "battle/characters/characters_enums.h"
#include "battle/effects/effects_enums.h"
#include "battle/shells/shells_enums.h"
#include "frame/currency/currency_enums.h"
#include "frame/sound/sound_enums.h"
#include "platform/core/interface.h"
#include "platform/core/ordered_map.h"
#include "platform/core/record.h"
#include "progression/character/character_enums.h"

namespace Common::DataProviders {

inline namespace Data {

/// What a hero or an enemy is, apart from its numbers.
struct CharacterData {
  Game::Characters::ECharacterTeam Team{};
  /// The projectile of the basic attack.
  Game::Shells::EShellType AttackType{};
  Game::Effects::EEffectsType AttackEffectType{};
  Character::EResourceType ResourceType{};
  /// The currency of `Price`.
  Currency::ECurrencyType CurrencyType{};
  /// The sound of the basic attack.
  Common::Sound::ESound Sound{};
  int Price = 0;
  /// The place on the hero screen, lowest first.
  int Order = 0;

  RECORD_FIELDS(Team, AttackType, AttackEffectType, ResourceType, CurrencyType, Sound, Price, Order);
};

/// The hero classes, the ordinary enemies and the bosses.
struct CharacterRoleData {
  std::vector<Character::ECharacterType> Heroes;
  std::vector<Character::ECharacterType> Default;
  std::vector<Character::ECharacterType> Bosses;

  RECORD_FIELDS(Heroes, Default, Bosses);
};

}

inline namespace Interfaces {

/// Every character's record and base parameters. Null stands for a character that is not configured.
struct ICharacterDataProvider : Interface {
  virtual const CharacterData* GetCharacterData(Character::ECharacterType characterType) const = 0;
  virtual const OrderedMap<Character::ECharacterType, CharacterData>& GetAllCharactersData() const = 0;
  virtual const OrderedMap<Character::ECharacterParams, float>* GetCharacterParams(
      Character::ECharacterType characterType) const = 0;
};

/// Who can be played, and who can be met in the current chapter. The two latter lists are refilled in place.
struct ICharacterRoleDataProvider : Interface {
  virtual const std::vector<Character::ECharacterType>& Heroes() const = 0;
  virtual const std::vector<Character::ECharacterType>& AvailableDefault() const = 0;
  virtual const std::vector<Character::ECharacterType>& AvailableBosses() const = 0;
};

/// By what share of its base value an enemy's parameter grows with each chapter.
struct IEnemiesMultiplyDataProvider : Interface {
  virtual bool IsContainsParam(Character::ECharacterParams param) const = 0;
  /// 1 for a parameter that is not listed.
  virtual float GetParamMultiply(Character::ECharacterParams param) const = 0;
};

}

}
