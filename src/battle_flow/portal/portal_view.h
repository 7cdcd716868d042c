#pragma once

#include "battle_flow/portal/portal_enums.h"
#include "platform/core/geometry.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/component.h"

namespace Game::Portal {

inline namespace Views {

/// One portal of an adventure. It has a collider on the same object, so that it can be tapped.
class PortalView final : public Component {
 public:
  using Component::Component;

  EPortalType PortalType = EPortalType::Blue;
};

}

inline namespace Settings {

using PortalDictionary = OrderedMap<EPortalType, Template<PortalView>>;
using PortalSpawnDictionary = OrderedMap<EPortalSpawnPosition, Vector3>;

struct PortalSettings {
  PortalDictionary Portals;
  /// Places in the world.
  PortalSpawnDictionary PortalSpawn;

  const Template<PortalView>& GetPortalView(EPortalType type) const { return Portals.At(type); }
  Vector3 GetPortalPosition(EPortalSpawnPosition position) const { return PortalSpawn.ValueOr(position, Vector3(0)); }
};

}

}
