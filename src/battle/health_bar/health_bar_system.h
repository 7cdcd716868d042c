#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/health_bar/health_bar_controller.h"
#include "battle/world_state/world_state.h"
#include "frame/mediators/mediators.h"

namespace Game::Systems::HealthBar::inline Controllers {

/// Finds an enemy's bar.
class HealthBarStorage final : public IHealthBarStorage {
 public:
  void AddHealthBar(const Game::Characters::ICharacter& character, IHealthBarController& bar) override;
  void RemoveHealthBar(const IHealthBarController& bar) override;
  IHealthBarController* HealthBarByCharacter(const Game::Characters::ICharacter& character) const override;

 private:
  std::map<const Game::Characters::ICharacter*, IHealthBarController*> _healthBars;
};

/// Moves every bar along with its enemy, also while the layer is hidden.
class HealthBarSystem final : public IHealthBarSystem, public Common::Mediators::IUpdatable {
 public:
  void AddBar(IHealthBarController& bar) override { _healthBars.push_back(&bar); }
  void RemoveBar(const IHealthBarController& bar) override { std::erase(_healthBars, &bar); }
  void Update(float deltaTime) override;

 private:
  std::vector<IHealthBarController*> _healthBars;
};

/// Makes a bar for an enemy and owns it until the enemy's death animation has ended.
class HealthBarFactory final : public IHealthBarFactory {
 public:
  HealthBarFactory(IHealthBarStorage& storage, const Template<HealthBarView>& barTemplate, HealthBarCanvasView& layer,
                   IHealthBarSystem& system)
      : _storage(storage), _barTemplate(barTemplate), _layer(layer), _system(system) {}

  IHealthBarController& CreateHealthBar(Game::Characters::ICharacter& character, int level) override;

 private:
  void RemoveBar(HealthBarController& bar);

  IHealthBarStorage& _storage;
  const Template<HealthBarView>& _barTemplate;
  HealthBarCanvasView& _layer;
  IHealthBarSystem& _system;
  std::vector<std::unique_ptr<HealthBarController>> _bars;
  Subscriptions _subscriptions;
};

/// Keeps the bar layer hidden until the enemies of the battle, or of a new Adventure stage, are about to fight.
class HealthBarDisplayController final : public IHealthBarDisplayController, public Common::Mediators::IInitialize {
 public:
  HealthBarDisplayController(UI::IUIGameManager& windows, WorldState::IWorldStateProxyController& world);

  void Initialize() override { _windows.HideWindow(UI::EUIGameWindow::HealthBar); }

 private:
  UI::IUIGameManager& _windows;
  Subscriptions _subscriptions;
};

}
