#pragma once

#include <vector>

#include "battle_flow/platforms/platforms_enums.h"
#include "platform/core/interface.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/scene_object.h"

namespace Game::Platforms {

inline namespace Views {

struct PlatformParts {
  /// Children of the piece that mark its two ends. The next piece's start is laid on this piece's end.
  SceneObject& StartPosition;
  SceneObject& EndPosition;
};

/// One piece of an arena's floor.
class PlatformView final : public View<PlatformParts> {
 public:
  using View::View;
};

struct PlatformMovementParts {
  /// The piece furthest behind comes first.
  std::vector<PlatformView*> Platforms;
};

/// The root of an arena.
class PlatformMovementView final : public View<PlatformMovementParts> {
 public:
  using View::View;
};

}

inline namespace Settings {

using PlatformsDictionary = OrderedMap<EAreaType, Template<PlatformMovementView>>;

/// The arena of each look. Every look must have one.
struct PlatformSettings {
  PlatformsDictionary Platforms;

  const Template<PlatformMovementView>& GetPlatform(EAreaType type) const { return Platforms.At(type); }
};

}

inline namespace Interfaces {

struct IPlatformMovementController : Interface {};

}

}
