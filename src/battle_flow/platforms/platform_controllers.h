#pragma once

#include "battle/world_state/world_state.h"
#include "battle_flow/platforms/platforms.h"
#include "frame/currency/currency.h"
#include "frame/mediators/mediators.h"
#include "platform/core/handle.h"
#include "platform/scene/scene.h"

namespace Game::Platforms::inline Controllers {

/// Scrolls the arena under a hero who stays in place, so that he seems to walk from one wave to the next.
class PlatformMovementController final : public IPlatformMovementController,
                                         public Common::Mediators::IInitialize,
                                         public Common::Mediators::IUpdatable {
 public:
  PlatformMovementController(const PlatformSettings& settings, const WorldState::IWorldStateProxyController& world,
                             const Common::Currency::ICurrencyStorage& currencies, Scene& scene)
      : _settings(settings), _world(world), _currencies(currencies), _scene(scene) {}

  void Initialize() override;
  void Update(float deltaTime) override;

 private:
  void RecycleFirstPiece();

  const PlatformSettings& _settings;
  const WorldState::IWorldStateProxyController& _world;
  const Common::Currency::ICurrencyStorage& _currencies;
  Scene& _scene;
  PlatformMovementView* _currentView = nullptr;
};

/// Gives an adventure a still arena of a random look.
class AdventurePlatformController final : public IPlatformMovementController {
 public:
  AdventurePlatformController(const PlatformSettings& settings, WorldState::IWorldStateProxyController& world,
                              Scene& scene, Random& random);

 private:
  Handle<PlatformMovementView> _currentPlatform;
  Subscription _phaseChanged;
};

}
