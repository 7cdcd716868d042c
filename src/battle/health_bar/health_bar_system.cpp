/*
 * Creates, tracks, moves and removes the enemies' bars, and switches their layer with the world
 * state. The factory owns each controller, while the storage and the system keep plain pointers to
 * it. A fighter's OnDie therefore takes the bar out of both before the controller is freed.
 */
#include "battle/health_bar/health_bar_system.h"

namespace Game::Systems::HealthBar::inline Controllers {

using Game::Characters::ICharacter;
using WorldState::EWorldState;

void HealthBarStorage::AddHealthBar(const ICharacter& character, IHealthBarController& bar) {
  // A character already in the map keeps its first bar, as emplace does not overwrite.
  _healthBars.emplace(&character, &bar);
}

void HealthBarStorage::RemoveHealthBar(const IHealthBarController& bar) {
  std::erase_if(_healthBars, [&](const auto& entry) { return entry.second == &bar; });
}

IHealthBarController* HealthBarStorage::HealthBarByCharacter(const ICharacter& character) const {
  const auto found = _healthBars.find(&character);
  return found == _healthBars.end() ? nullptr : found->second;
}

void HealthBarSystem::Update(float) {
  for (IHealthBarController* bar : _healthBars) bar->Move();
}

IHealthBarController& HealthBarFactory::CreateHealthBar(ICharacter& character, int level) {
  RectTransform& layer = _layer.HealthBarTransform;
  HealthBarView& view = layer.Object().Instantiate(_barTemplate);
  HealthBarController& bar = *_bars.emplace_back(std::make_unique<HealthBarController>(view, character, layer, level));
  _storage.AddHealthBar(character, bar);
  _system.AddBar(bar);
  _subscriptions += character.OnDie.Subscribe([this, &bar] { RemoveBar(bar); });
  return bar;
}

void HealthBarFactory::RemoveBar(HealthBarController& bar) {
  _storage.RemoveHealthBar(bar);
  _system.RemoveBar(bar);
  bar.DestroyView();
  // Frees the controller, so it must come last: the steps above still use the reference, which
  // dangles from here on.
  std::erase_if(_bars, [&](const auto& owned) { return owned.get() == &bar; });
}

HealthBarDisplayController::HealthBarDisplayController(UI::IUIGameManager& windows,
                                                       WorldState::IWorldStateProxyController& world)
    : _windows(windows) {
  _subscriptions += world.OnWorldStateUpdate.Subscribe([this](EWorldState phase) {
    // Any phase not named here, such as Pause, leaves the layer as it was.
    if (phase == EWorldState::Play || phase == EWorldState::Battle) {
      _windows.ShowWindow(UI::EUIGameWindow::HealthBar);
    } else if (phase == EWorldState::StartGame || phase == EWorldState::StartStage) {
      _windows.HideWindow(UI::EUIGameWindow::HealthBar);
    }
  });
}

}
