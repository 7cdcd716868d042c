/*
 * Portals are instantiated inactive, registered under their type and later found by that type or
 * by the scene object under the pointer. The storage keeps plain pointers to views that live in
 * the scene, so an entry and its object have to go together.
 */
#include "battle_flow/portal/portal_storage.h"

#include "battle/raycast_system/pointer_ray.h"

namespace Game::Portal::inline Controllers {

void PortalStorage::AddPortal(EPortalType type, PortalView& portalView) {
  // The first view of a type keeps its place; a later one does not replace it.
  if (!_portals.Contains(type)) _portals[type] = &portalView;
}

void PortalStorage::RemovePortal(EPortalType type) {
  // The object is reached through its map entry, so it is destroyed before the entry is removed.
  if (const PortalView* portal = GetPortal(type)) portal->Object().Destroy();
  _portals.Remove(type);
}

PortalView* PortalStorage::GetPortalBySceneObject(const SceneObject& object) const {
  for (const auto& [type, portal] : _portals) {
    if (&portal->Object() == &object) return portal;
  }
  return nullptr;
}

void PortalFactory::CreatePortal(EPortalType portalType, EPortalSpawnPosition spawnPosition) {
  PortalView& portal = _scene.Instantiate(_settings.GetPortalView(portalType));
  portal.PortalType = portalType;
  portal.Object().SetPosition(_settings.GetPortalPosition(spawnPosition));
  portal.Object().SetActive(false);
  _storage.AddPortal(portalType, portal);
}

PortalView* PortalRaycastController::Raycast() const {
  const SceneObject* hit = Systems::RaycastSystem::ObjectUnderPointer(_scene);
  return hit ? _storage.GetPortalBySceneObject(*hit) : nullptr;
}

}
