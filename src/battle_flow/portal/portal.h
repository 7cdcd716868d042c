#pragma once

#include "battle_flow/portal/portal_view.h"
#include "platform/core/event.h"
#include "platform/scene/scene_object.h"

namespace Game::Portal::inline Interfaces {

struct IPortalSelectController : Interface {
  /// Raised once for each choice, before the hero has reached the portal.
  Event<EPortalType> OnPortalSelect;
};

/// The portals of the scene, one of each type.
struct IPortalStorage : Interface {
  virtual PortalView* GetPortal(EPortalType type) const = 0;
  /// Ignored when the type is already stored.
  virtual void AddPortal(EPortalType type, PortalView& portalView) = 0;
  /// Also destroys the portal.
  virtual void RemovePortal(EPortalType type) = 0;
  virtual PortalView* GetPortalBySceneObject(const SceneObject& object) const = 0;
};

struct IPortalFactory : Interface {
  /// Makes a hidden portal and stores it.
  virtual void CreatePortal(EPortalType portalType, EPortalSpawnPosition spawnPosition) = 0;
};

struct IPortalRaycastController : Interface {
  /// The portal under the pointer, or null.
  virtual PortalView* Raycast() const = 0;
};

struct IPortalController : Interface {};
struct IPortalButtonsDisplayController : Interface {};

}
