/*
 * Lets one view serve many skills in turn, each showing a time or a count. A holder compares the
 * show count to learn whether the icon is still its own, and the pool looks at the activity to
 * learn whether it is free.
 */
#pragma once

#include "frame/routine_manager/routine_manager_controller.h"
#include "platform/core/frame_time.h"
#include "skills/status_effects/status_effects.h"

namespace Game::StatusEffects::inline Controllers {

/// Drives one icon. Its countdown runs in game time, also while the window is hidden.
class StatusEffectController final : public IStatusEffectController {
 public:
  StatusEffectController(StatusEffectsView& view, Common::RoutineManager::RoutineManagerController& routines,
                         Time& time);

  bool IsActive() const override;
  int ShowCount() const override { return _showCount; }
  StatusEffectsView& StatusView() const override { return _view; }
  Common::Skill::ESkillType SkillType() const override { return _skillType; }
  void StartStatusEffect(const Sprite& sprite, float duration, Common::Skill::ESkillType skillType,
                         EStatusEffectType type) override;
  void StartStatusEffectCount(const Sprite& sprite, std::optional<int> count, Common::Skill::ESkillType skillType,
                              EStatusEffectType type) override;
  void UpdateStatusEffectCount(int count) override;
  // Sets both fields, so the fill falls back to 1 - 5/5 = 0 for a new duration of 5. It starts no
  // routine: only a countdown that is already running picks the values up, on its next pass.
  void UpdateStatusEffectDuration(float duration) override { _duration = _remaining = duration; }
  void DisableStatusEffect() override;

 private:
  void Show(const Sprite& sprite, Common::Skill::ESkillType skillType, EStatusEffectType type);
  Routine CountDown();

  StatusEffectsView& _view;
  Common::RoutineManager::RoutineManagerController& _routines;
  Time& _time;
  // Kept so that `DisableStatusEffect` can stop the countdown early.
  RoutineHandle _countdown;
  float _duration = 0;
  // Can end slightly below 0, as whole frame times are taken off.
  float _remaining = 0;
  Common::Skill::ESkillType _skillType{};
  // Only goes up, 1 being the first start.
  int _showCount = 0;
};

}
