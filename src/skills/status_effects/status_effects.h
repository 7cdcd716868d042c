#pragma once

#include <memory>
#include <optional>

#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "platform/ui/sprite.h"
#include "progression/skill/skill_enums.h"
#include "skills/status_effects/status_effects_enums.h"

namespace Game::StatusEffects {

inline namespace Views {
class StatusEffectsView;
}

inline namespace Interfaces {

/// One pooled icon of a buff or debuff on the hero, with a countdown or a counter.
struct IStatusEffectController : Interface {
  /// Whether the icon is in use, whether or not its window is shown.
  virtual bool IsActive() const = 0;
  /// Goes up with every start, so that whoever keeps an icon can tell that the pool has handed it out again.
  virtual int ShowCount() const = 0;
  virtual StatusEffectsView& StatusView() const = 0;
  /// The skill it was last started for.
  virtual Common::Skill::ESkillType SkillType() const = 0;
  /// Shows the icon until its countdown runs out.
  virtual void StartStatusEffect(const Sprite& sprite, float duration, Common::Skill::ESkillType skillType,
                                 EStatusEffectType type) = 0;
  /// Shows the icon until it is disabled.
  virtual void StartStatusEffectCount(const Sprite& sprite, std::optional<int> count,
                                      Common::Skill::ESkillType skillType, EStatusEffectType type) = 0;
  virtual void UpdateStatusEffectCount(int count) = 0;
  /// Restarts a running countdown.
  virtual void UpdateStatusEffectDuration(float duration) = 0;
  virtual void DisableStatusEffect() = 0;
};

struct IStatusEffectsFactory : Interface {
  Event<IStatusEffectController&> OnEffectAdded;

  /// A new, hidden icon, already in the pool.
  virtual IStatusEffectController& CreateStatusEffect() = 0;
};

struct IStatusEffectsStorage : Interface {
  virtual void AddStatusEffect(std::shared_ptr<IStatusEffectController> icon) = 0;
  virtual void RemoveStatusEffect(const IStatusEffectController& icon) = 0;
  /// The oldest icon that is not in use, or null.
  virtual IStatusEffectController* GetAvailableStatusEffect() const = 0;
};

struct IStatusEffectDisplayController : Interface {};

}
}
