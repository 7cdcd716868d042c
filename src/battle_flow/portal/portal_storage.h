#pragma once

#include "battle_flow/portal/portal.h"
#include "platform/scene/scene.h"

namespace Game::Portal::inline Controllers {

/// Keeps the portals, which last for the whole adventure.
class PortalStorage final : public IPortalStorage {
 public:
  PortalView* GetPortal(EPortalType type) const override { return _portals.ValueOr(type); }
  void AddPortal(EPortalType type, PortalView& portalView) override;
  void RemovePortal(EPortalType type) override;
  PortalView* GetPortalBySceneObject(const SceneObject& object) const override;

 private:
  OrderedMap<EPortalType, PortalView*> _portals;
};

/// Stands a portal on one of the places set for it.
class PortalFactory final : public IPortalFactory {
 public:
  PortalFactory(const PortalSettings& settings, IPortalStorage& storage, Scene& scene)
      : _settings(settings), _storage(storage), _scene(scene) {}

  void CreatePortal(EPortalType portalType, EPortalSpawnPosition spawnPosition) override;

 private:
  const PortalSettings& _settings;
  IPortalStorage& _storage;
  Scene& _scene;
};

/// Finds the portal that was tapped.
class PortalRaycastController final : public IPortalRaycastController {
 public:
  PortalRaycastController(const IPortalStorage& storage, Scene& scene) : _storage(storage), _scene(scene) {}

  PortalView* Raycast() const override;

 private:
  const IPortalStorage& _storage;
  Scene& _scene;
};

}
