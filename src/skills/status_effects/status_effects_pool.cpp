/*
 * Finds a free icon or builds one more. Nothing here starts an icon, and one that has not been
 * started still counts as free, so a caller has to start what it gets before it asks again.
 */
#include "skills/status_effects/status_effects_pool.h"

#include "skills/status_effects/status_effect_controller.h"

namespace Game::StatusEffects::inline Controllers {

void StatusEffectsStorage::RemoveStatusEffect(const IStatusEffectController& icon) {
  std::erase_if(_icons, [&](const auto& each) { return each.get() == &icon; });
}

// Searches in the order of creation, so an early icon that is free again is reused before a later
// one.
IStatusEffectController* StatusEffectsStorage::GetAvailableStatusEffect() const {
  for (const auto& icon : _icons) {
    if (!icon->IsActive()) return icon.get();
  }
  return nullptr;
}

StatusEffectsFactory::StatusEffectsFactory(const Template<StatusEffectsView>& icon, StatusEffectsCanvasView& window,
                                           IStatusEffectsStorage& storage,
                                           Common::RoutineManager::RoutineManagerController& routines, Time& time)
    : _icon(icon), _window(window), _storage(storage), _routines(routines), _time(time) {}

IStatusEffectController& StatusEffectsFactory::CreateStatusEffect() {
  const auto icon =
      std::make_shared<StatusEffectController>(_window.EffectsTransform.Instantiate(_icon), _routines, _time);
  // The storage must hold its share before this method returns, or the returned reference would
  // outlive the icon.
  _storage.AddStatusEffect(icon);
  OnEffectAdded.Raise(*icon);
  return *icon;
}

}
