#pragma once

#include "battle/effects/effects_enums.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/scene_object.h"

namespace Game::Effects::inline Views {

struct EffectParts {
  /// A child that a fighter's placement data may move apart from the rest.
  SceneObject* ObjectTransform = nullptr;
};

/// The root of a visual effect. Shown without a duration, it must deactivate its own object when it has played out.
class EffectView final : public View<EffectParts> {
 public:
  using View::View;

  bool HasAdditionalObject() const { return ObjectTransform != nullptr; }
};

}

namespace Game::Effects::inline Settings {

using EffectsSettingsDictionary = OrderedMap<EEffectsType, Template<Views::EffectView>>;

struct EffectsSettings {
  EffectsSettingsDictionary Effects;

  /// Null for a kind without a template.
  const Template<Views::EffectView>* EffectView(EEffectsType type) const { return Effects.Find(type); }
};

}
