#pragma once

#include <string>

#include "battle/attack/attack.h"
#include "battle/characters/characters.h"
#include "battle/param/param.h"
#include "skills/skills.h"
#include "support/test_battle.h"

namespace Game::Skills {

/// A real battle scene whose phase is held, so that nobody attacks, regenerates or casts unless the test says so.
///
/// Every skill costs 10, cools down for 5 s and has `PercentageValue` 50, `Value` 20, `Duration` 3 and `Count` 3.
/// The hero has 400 of 1000 health, 60 of 200 resource, damage 40, an attack multiplier of 2, armour 10 and an attack
/// interval of 1 s. Each enemy has 1000 health, damage 30, armour 20 and an interval of 2 s. Nobody crits or dodges.
class Sparring : public TestBattle {
 public:
  Sparring();

  /// Starts the use and waits until it has acted, but not for its projectiles.
  void Cast(ESkillType skill) { Cast(skill, Hero()); }
  void Cast(ESkillType skill, ICharacter& caster);
  /// Starts the use only.
  void Begin(ESkillType skill, ICharacter& caster);
  void BasicHit(ICharacter& from, ICharacter& to);

  ISkillController& ControllerOf(ESkillType skill);
  float Modifier(const ICharacter& fighter, ECharacterParams param);
  bool Bears(const ICharacter& fighter, ESkillType skill);

  /// The hero's target.
  ICharacter& Target() { return *_target; }
  ICharacter& Other() { return *_other; }

 private:
  ICharacter& AddEnemy(float x);

  ICharacter* _target;
  ICharacter* _other;
};

inline float ResourceOf(const ICharacter& fighter) { return fighter.Model()[ECharacterParams::Resource]; }
inline void Set(ICharacter& fighter, ECharacterParams param, float value) {
  fighter.Model().SetParamValue(param, value);
}

/// The fighter's modifiers other than 0, such as "Damage +20, Armor -5".
std::string ModifiersOf(Playtest::Driver& game, const ICharacter& fighter, float usualMultiplier = 1);
bool IsFreeToAct(Playtest::Driver& game, const ICharacter& fighter);
/// To two decimals and with its sign, or empty for 0.
std::string SignedText(float change);

}
