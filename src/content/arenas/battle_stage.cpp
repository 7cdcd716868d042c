#include "content/arenas/battle_stage.h"

#include "platform/scene/camera.h"
#include "platform/scene/scene.h"

namespace Content {

using namespace Game::Characters;

namespace {

/// All of the arena lies beyond the canvases, and within the reach of a tap's ray.
constexpr float BattleCameraDistance = 45;

/// In world units on the screen.
struct Framing {
  float Width;
  /// The middle of the screen, counted from the hero's feet.
  Vector2 Middle;
  /// A taller phone shows more of the road and draws the fighters somewhat larger, so that they keep their size. The
  /// larger they are, the nearer the edges come to the hero and the outermost enemy.
  float TallerShowsMore;
};

constexpr Framing RoadFraming{7.4f, {2.35f, 3.05f}, 0.6f};
/// A duel's one opponent stands near the middle, which leaves the room on the right that a wave would need; the road
/// turns that room over to the hero, whose figure and wide swings would otherwise meet the left side.
constexpr Framing DuelFraming{RoadFraming.Width, {1.9f, RoadFraming.Middle.y}, RoadFraming.TallerShowsMore};
constexpr Framing AdventureFraming{8.2f, {2.8f, 3.35f}, 0.8f};

const Framing& FramingFor(Common::GameMode::EGameType type) {
  switch (type) {
    case Common::GameMode::EGameType::HeroVsHero: return DuelFraming;
    case Common::GameMode::EGameType::Adventure: return AdventureFraming;
    default: return RoadFraming;
  }
}

CharacterSpawnView& SpawnSets(SceneObject& root, float z) {
  root.SetName("SpawnPoints");
  root.SetLocalPosition({0, 0, z});
  std::vector<SpawnData> sets;
  for (const std::vector<float>& places : {std::vector<float>{0}, {-1.3f, 1.3f}, {-2.3f, -0.15f, 2}}) {
    SpawnData& set = sets.emplace_back();
    for (const float x : places) set.SpawnPoints.emplace_back(&root.AddChild("Point"))->SetLocalPosition({x, 0, 0});
  }
  return root.Add<CharacterSpawnView>(std::move(sets));
}

}

void SetUpBattleCamera(Scene& scene, Common::GameMode::EGameType type) {
  const Framing& framing = FramingFor(type);
  SceneObject& object = scene.CreateObject("Camera");
  object.SetLocalRotation(Euler(BattleCameraAngles));
  object.SetLocalPosition(object.LocalRotation() * Vector3(framing.Middle, -BattleCameraDistance));
  Camera& camera = object.Add<Camera>();
  camera.OrthographicSize = framing.Width / 2 * Screen::ShortestCanvas / Screen::CanvasWidth;
  camera.TallerShowsMore = framing.TallerShowsMore;
  camera.Far = 100;
  camera.Background = Rgb(0x1b1f3b);
}

CharacterSpawnView& RoadSpawnPoints(SceneObject& root) { return SpawnSets(root, 32); }

CharacterSpawnView& AdventureSpawnPoints(SceneObject& root) { return SpawnSets(root, 7); }

PlayerSpawnView& AdventurePlayerSpawn(SceneObject& root) {
  root.SetName("PlayerSpawn");
  // The hero walks ten units in, and so fights at the origin, short of where loot lands.
  root.SetLocalPosition({0, 0, -10});
  return root.Add<PlayerSpawnView>(PlayerSpawnParts{root});
}

}
