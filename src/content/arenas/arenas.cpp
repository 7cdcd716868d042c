/*
 * Builds arenas as scene objects: floor pieces in a row under one movement view, weather, and for
 * an Adventure a paved court. The settings hold one builder per area type, and no mesh is made
 * until a builder runs and asks the one-entry cache for its look.
 */
#include "content/arenas/arenas.h"

#include <array>
#include <optional>

#include "content/arenas/battle_stage.h"
#include "content/arenas/landscape.h"
#include "platform/scene/mesh_renderer.h"

namespace Content {

using namespace Game::Platforms;

namespace {

constexpr int FloorVariants = 3;

struct ArenaLook {
  std::optional<EAreaType> Type;
  std::array<FloorMeshes, FloorVariants> Pieces;
  SharedMesh Court;
  Emitter Weather;
};

/// Only the latest is kept: an arena is quick to build, and the largest thing in memory.
const ArenaLook& ArenaLookOf(EAreaType type) {
  // A call for another type overwrites the object behind the returned reference, so finish with
  // one look before asking for the next.
  static ArenaLook look;
  if (look.Type != type) {
    const Landscape landscape = type == EAreaType::Sand ? Desert() : type == EAreaType::Winter ? Snowfield() : Meadow();
    for (int variant = 0; variant < FloorVariants; ++variant) look.Pieces[variant] = FloorPiece(landscape, variant);
    look.Court = PortalCourt(landscape);
    look.Weather = Weather(landscape);
    look.Type = type;
  }
  return look;
}

PlatformMovementView& LayRoad(SceneObject& root, EAreaType type, Vector3 start, int pieceCount) {
  root.SetName(EnumName(type) + "Arena");
  root.AddChild("Weather").Add<ParticleSystem>(std::vector{ArenaLookOf(type).Weather}).SetSustained(true);
  std::vector<PlatformView*> pieces;
  for (int index = 0; index < pieceCount; ++index) {
    SceneObject& piece = root.AddChild("Piece");
    piece.SetLocalPosition(start + Axis::Forward * (FloorPieceLength * static_cast<float>(index)));
    // Variants repeat in order along the road: six pieces use 0, 1, 2, 0, 1, 2.
    for (const SharedMesh& tile : ArenaLookOf(type).Pieces[index % FloorVariants]) {
      piece.AddChild("Tile").Add<MeshRenderer>(tile);
    }
    // Both ends are children of the piece and move with it; the end lies exactly where the next
    // piece starts.
    const PlatformParts ends{piece.AddChild("Start"), piece.AddChild("End")};
    ends.EndPosition.SetLocalPosition(Axis::Forward * FloorPieceLength);
    pieces.push_back(&piece.Add<PlatformView>(ends));
  }
  return root.Add<PlatformMovementView>(PlatformMovementParts{std::move(pieces)});
}

PlatformMovementView& ScrollingArena(SceneObject& root, EAreaType type) {
  // A piece is brought to the front only when its end is 36 units behind the hero; five more must fill the view then.
  return LayRoad(root, type, {0, 0, -42}, 6);
}

PlatformMovementView& AdventureArena(SceneObject& root, EAreaType type) {
  // An Adventure puts its arena at x 1, and the hero walks along x 0.
  constexpr float RoadMiddle = -1;
  SceneObject& court = root.AddChild("Court");
  court.SetLocalPosition({RoadMiddle, 0, PortalLine - 0.2f});
  court.Add<MeshRenderer>(ArenaLookOf(type).Court);
  return LayRoad(root, type, {RoadMiddle, 0, -12}, 3);
}

PlatformSettings EveryArena(PlatformMovementView& (*build)(SceneObject&, EAreaType)) {
  PlatformSettings settings;
  for (const EAreaType type : EnumValues<EAreaType>()) {
    // The capture must be by value, because the builder runs after this loop and its variables are
    // gone.
    settings.Platforms[type] = [=](SceneObject& root) -> PlatformMovementView& { return build(root, type); };
  }
  return settings;
}

}

PlatformSettings ScrollingArenas() { return EveryArena(ScrollingArena); }

PlatformSettings AdventureArenas() { return EveryArena(AdventureArena); }

}
