/*
 * Splits the icon pool into a storage that owns and finds icons and a factory that adds to it. No
 * call gives an icon back: it becomes free by going inactive, whether its countdown ran out or it
 * was disabled.
 */
#pragma once

#include <vector>

#include "frame/routine_manager/routine_manager_controller.h"
#include "platform/core/frame_time.h"
#include "skills/status_effects/status_effects.h"
#include "skills/status_effects/status_effects_view.h"

namespace Game::StatusEffects::inline Controllers {

/// Owns the icons. It grows to the largest number ever shown at once.
class StatusEffectsStorage final : public IStatusEffectsStorage {
 public:
  // Does not look for duplicates. The order of adding is the order of the search.
  void AddStatusEffect(std::shared_ptr<IStatusEffectController> icon) override { _icons.push_back(std::move(icon)); }
  void RemoveStatusEffect(const IStatusEffectController& icon) override;
  IStatusEffectController* GetAvailableStatusEffect() const override;

 private:
  // Removing an icon drops the pool's share, so a plain reference to it is good only while
  // somebody else holds one.
  std::vector<std::shared_ptr<IStatusEffectController>> _icons;
};

/// Makes an icon when the pool has none free.
class StatusEffectsFactory final : public IStatusEffectsFactory {
 public:
  StatusEffectsFactory(const Template<StatusEffectsView>& icon, StatusEffectsCanvasView& window,
                       IStatusEffectsStorage& storage, Common::RoutineManager::RoutineManagerController& routines,
                       Time& time);

  IStatusEffectController& CreateStatusEffect() override;

 private:
  // All five members are references and must outlive the factory. The routines and the clock are
  // only passed on to each new icon.
  const Template<StatusEffectsView>& _icon;
  StatusEffectsCanvasView& _window;
  IStatusEffectsStorage& _storage;
  Common::RoutineManager::RoutineManagerController& _routines;
  Time& _time;
};

}
