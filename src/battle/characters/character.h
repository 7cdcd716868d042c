#pragma once

#include "battle/characters/characters_enums.h"
#include "battle/effects/effects_enums.h"
#include "battle/shells/shells_enums.h"
#include "frame/sound/sound_enums.h"
#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/core/interface.h"
#include "platform/scene/scene_object.h"
#include "progression/character/character.h"
#include "progression/character/character_view.h"

namespace Game::Characters {

inline namespace Data {

/// What a fighter was created with.
struct CharacterStaticData {
  /// The parameters at creation. The model works on a copy of them.
  Common::Character::ParamTable DefaultValues;
  Common::Character::EResourceType ResourceType;
  ECharacterTeam Team;
  Shells::EShellType ShellType;
  Common::Character::ECharacterType CharacterType;
  Effects::EEffectsType AttackEffect;
  Common::Sound::ESound Sound;
};

}

inline namespace Interfaces {

/// Drives a fighter's animator. A callback runs once, when the clip of its animation reports its end.
struct ICharacterAnimatorController : Interface {
  virtual bool GetBool(EAnimationType animation) const = 0;
  virtual void SetBool(EAnimationType animation, bool value) = 0;
  virtual void SetBool(EAnimationType animation, bool value, Action callback) = 0;
  virtual void SetTrigger(EAnimationType animation, Action callback) = 0;
  virtual void SetSpeed(float speed) = 0;
};

/// A fighter of either team. It stays valid until the scene ends, also after its death.
struct ICharacter : Interface {
  /// Raised when the death animation has ended. Each listener hears it once.
  Event<> OnDie;
  /// The old and the new target, raised before `Target` changes.
  Event<ICharacter*, ICharacter*> OnChangeTarget;

  virtual Common::Character::ICharacterModel& Model() const = 0;
  virtual ICharacterAnimatorController& AnimatorController() const = 0;
  virtual ICharacter* Target() const = 0;
  virtual void SetTarget(ICharacter* target) = 0;
  /// Null once an enemy's corpse has been cleared away; a registered fighter always has its view.
  virtual Common::Character::CharacterView* CharacterView() const = 0;
  virtual Data::CharacterStaticData& CharacterStaticData() const = 0;
  /// Where the view stands in the world, or stood when the fighter died.
  virtual Vector3 Position() const = 0;
  virtual void Move(Vector3 direction) = 0;
  /// The moment of death: raises `OnDie` and drops its listeners.
  virtual void Dispose() = 0;
  /// Drops the listeners of `OnChangeTarget`.
  virtual void HeroDispose() = 0;

  bool IsAlive() const { return Model().IsAlive(); }
  bool IsEnemy() const { return CharacterStaticData().Team == ECharacterTeam::Enemy; }
  ICharacter* LivingTarget() const { return Target() && Target()->IsAlive() ? Target() : nullptr; }
};

}

}
