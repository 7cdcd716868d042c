/*
 * Places arenas before the battle camera in a bare scene and checks by projection that no edge of
 * the floor shows and that targets can be reached. FloorFillsTheScreen sends rays from the
 * screen's corners to the floor; the road test calls it before and after scrolling, the adventure
 * test once on a shifted arena. Portals and the heal are then projected to screen points and hit
 * by rays sent back through them.
 */
#include "content/arenas/arenas.h"

#include <gtest/gtest.h>

#include "content/arenas/battle_stage.h"
#include "content/props/props.h"
#include "platform/scene/camera.h"
#include "platform/scene/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace {

using Common::GameMode::EGameType;
using namespace Game::Platforms;

/// Whether there is floor in all four corners of the tallest screen, on the road's level and a little below it.
bool FloorFillsTheScreen(Scene& scene, const PlatformMovementView& arena) {
  scene.Screen().FitInto(1080, 2400);
  const SceneObject& first = arena.Platforms.front()->Object();
  // Bounds of the lane meshes, begun at zero so that they include the piece's own origin. The
  // lowest point, min.y, is the second level tested below.
  Vector3 min(0), max(0);
  for (const SceneObject* part : first.Children()) {
    if (const MeshRenderer* lane = part->Get<MeshRenderer>()) {
      min = glm::min(min, lane->Mesh->Min);
      max = glm::max(max, lane->Mesh->Max);
    }
  }
  for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)}) {
    const Ray ray = scene.MainCamera()->ScreenPointToRay(corner * scene.Screen().Size());
    for (const float level : {0.0f, min.y}) {
      // Meets the ray with a level plane: from height 10 with a direction of -0.5 downwards, level
      // 0 lies (0 - 10) / -0.5 = 20 lengths along. A level ray would divide by zero, so the camera
      // has to look down.
      const Vector3 hit = ray.Origin + ray.Direction * ((level - ray.Origin.y) / ray.Direction.y);
      const float across = hit.x - first.Position().x;
      if (across < min.x || across > max.x) return false;
      if (hit.z < first.Position().z || hit.z > arena.Platforms.back()->EndPosition.Position().z) return false;
    }
  }
  return true;
}

TEST(Arenas, AScrollingRoadFillsTheScreenUntilItsLastPieceIsBroughtForward) {
  for (const EGameType game : {EGameType::Classic, EGameType::HeroVsHero}) {
    for (const EAreaType type : EnumValues<EAreaType>()) {
      SCOPED_TRACE(EnumName(game) + " " + EnumName(type));
      Scene scene;
      Content::SetUpBattleCamera(scene, game);
      const PlatformMovementView& arena = scene.Instantiate(Content::ScrollingArenas().GetPlatform(type));
      EXPECT_TRUE(FloorFillsTheScreen(scene, arena));
      // Scrolls the road back one unit at a time until the first piece's end lies one and a half
      // viewport widths beyond the edge at 0; the floor must still cover the screen then.
      while (scene.MainCamera()->WorldToViewportPoint(arena.Platforms.front()->EndPosition.Position()).x > -1.5f) {
        arena.Object().SetPosition(arena.Object().Position() - Axis::Forward);
      }
      EXPECT_TRUE(FloorFillsTheScreen(scene, arena));
    }
  }
}

TEST(Arenas, AnAdventureHasFloorEverywhereAndItsPortalsAndHealCanBeTapped) {
  Scene scene;
  Content::SetUpBattleCamera(scene, EGameType::Adventure);
  const PlatformMovementView& arena = scene.Instantiate(Content::AdventureArenas().GetPlatform(EAreaType::Classic));
  arena.Object().SetPosition({1, 0, 0});
  EXPECT_TRUE(FloorFillsTheScreen(scene, arena));

  std::vector<SceneObject*> targets;
  const Game::Portal::PortalSettings portals = Content::PortalTable();
  for (const auto place : {Game::Portal::EPortalSpawnPosition::Exit, Game::Portal::EPortalSpawnPosition::Next}) {
    SceneObject& portal = scene.Instantiate(portals.Portals.At(Game::Portal::EPortalType::Blue)).Object();
    portal.SetPosition(portals.GetPortalPosition(place));
    targets.push_back(&portal);
  }
  SceneObject& middle = *scene.Instantiate(Content::AdventureSpawnPoints).SpawnPoints(1).front();
  const auto rewards = Content::StageRewardTable().RewardDictionary;
  targets.push_back(&middle.Instantiate(rewards.At(Game::StageReward::EStageRewardType::Heal)).Object());
  // The heal faces upwards: a unit vector with y above 0.9 leans less than 26 degrees from the
  // vertical.
  EXPECT_GT(targets.back()->Forward().y, 0.9f);

  scene.Screen().FitInto(1080, 1920);
  const Rect clearOfTheBars{100, 400, 880, 1350};
  for (const SceneObject* target : targets) {
    const Vector2 point = scene.MainCamera()->WorldToScreenPoint(target->Position() + Vector3(0, 1.4f, 0));
    EXPECT_TRUE(clearOfTheBars.Contains(point)) << target->Name();
    // Comparing with the target itself also catches another object that the ray meets in its
    // place.
    EXPECT_EQ(Raycast(scene, scene.MainCamera()->ScreenPointToRay(point), 100), target);
  }
}

}
