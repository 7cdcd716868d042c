#pragma once

#include <optional>

#include "battle/effects/effects.h"
#include "skills/records/borrowed.h"
#include "skills/skills.h"

namespace Game::Skills::inline Controllers {

/// Shows pooled effects on fighters. A kind without a template shows nothing, and the skill goes on without it.
class SkillVisuals {
 public:
  explicit SkillVisuals(Effects::IEffectsFactory& effects) : _effects(effects) {}

  /// For `duration` seconds, or else until the effect ends by itself.
  Borrowed<Effects::IEffectController> Show(Effects::EEffectsType kind, const ICharacter& on,
                                            std::optional<float> duration = {});
  /// At the point where projectiles arrive, without the fighter's own placement of the effect.
  void ShowImpact(Effects::EEffectsType kind, const ICharacter& on);

 private:
  Effects::IEffectController* Take(Effects::EEffectsType kind, const ICharacter& on);

  Effects::IEffectsFactory& _effects;
};

}
