#pragma once

#include "battle/effects/effects_enums.h"
#include "platform/core/geometry.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/component.h"
#include "progression/character/character_enums.h"

inline namespace Platform {
class Animator;
struct AnimationClip;
class Contour;
}

namespace Common::Character {

inline namespace Data {

/// How one kind of effect is placed on one character.
struct CharacterEffectData {
  bool HasOffset = false;
  Vector3 Offset{0};
  bool HasOffsetAdditional = false;
  Vector3 OffsetAdditional{0};
  Vector3 Scale{1};
  /// Euler angles in degrees.
  Vector3 Rotation{0};
};

using EffectsDictionary = OrderedMap<Game::Effects::EEffectsType, CharacterEffectData>;

}

inline namespace Views {

struct CharacterParts {
  Platform::Animator& Animator;
  /// Where the character's projectiles start.
  SceneObject& ShellSpawnPoint;
  /// Where hits on it show.
  SceneObject& TakeDamageTransform;
  SceneObject& DamageTextTransform;
  SceneObject& HealthBarTransform;
  /// The highlight of the player's target.
  Platform::Contour& Contour;
  const AnimationClip& AttackAnimation;
  EffectsDictionary EffectsParams{};
};

/// The root of every character model, in battle and in the hub.
class CharacterView final : public View<CharacterParts> {
 public:
  using View::View;

  /// Null for a kind of effect that is placed in the default way.
  const CharacterEffectData* GetEffectData(Game::Effects::EEffectsType type) const { return EffectsParams.Find(type); }
};

}

inline namespace Data {

struct CharacterViewData {
  /// The model that fights.
  Template<CharacterView> GameView;
  /// The model that stands in the hub and in the battle's hero window.
  Template<CharacterView> Default;
};

}

inline namespace Settings {

using CharactersViewsDictionary = OrderedMap<ECharacterType, CharacterViewData>;

/// The models of every hero and enemy.
struct CharactersViewsSettings {
  CharactersViewsDictionary CharactersViews;

  const CharacterViewData* CharacterView(ECharacterType type) const { return CharactersViews.Find(type); }
};

}

}
