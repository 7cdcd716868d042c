#include "content/arenas/arenas.h"
#include "content/arenas/battle_stage.h"
#include "content/props/props.h"
#include "sheets/sheets.h"
#include "sheets/staging.h"

namespace Sheets {
namespace {

using Common::Character::ECharacterType;
using Common::GameMode::EGameType;
using Game::Platforms::EAreaType;

void ShootAtBothShapes(Studio& studio, const std::string& name) {
  studio.Run(1.5f);
  studio.SetSize(540, 960);
  studio.Shoot(name);
  studio.SetSize(1080, 2340);
  studio.Shoot(name + "_tall");
  studio.Clear();
}

void StageFight(Scene& scene, EAreaType area) {
  constexpr float EnemyLine = 8;
  Content::SetUpBattleCamera(scene, EGameType::Classic);
  scene.Instantiate(Content::ScrollingArenas().GetPlatform(area));
  StandFighter(scene, static_cast<ECharacterType>(area), {0, 0, 0}, false);
  int enemy = static_cast<int>(ECharacterType::Dragon) + 1 + static_cast<int>(area) * 2;
  for (const SceneObject* point : scene.Instantiate(Content::RoadSpawnPoints).SpawnPoints(3)) {
    StandFighter(scene, static_cast<ECharacterType>(++enemy), {point->Position().x, 0, EnemyLine}, true);
  }
}

void StageAdventure(Scene& scene, EAreaType area) {
  using namespace Game::Portal;
  Content::SetUpBattleCamera(scene, EGameType::Adventure);
  scene.Instantiate(Content::AdventureArenas().GetPlatform(area)).Object().SetPosition({1, 0, 0});
  StandFighter(scene, ECharacterType::Warrior, {0, 0, 0}, false);
  const PortalSettings portals = Content::PortalTable();
  for (const auto& [type, portal] : portals.Portals) {
    const auto place = type == EPortalType::Blue ? EPortalSpawnPosition::Next : EPortalSpawnPosition::Exit;
    scene.Instantiate(portal).Object().SetPosition(portals.GetPortalPosition(place));
  }
  SceneObject& middle = *scene.Instantiate(Content::AdventureSpawnPoints).SpawnPoints(1).front();
  middle.Instantiate(Content::StageRewardTable().GetStageRewardView(Game::StageReward::EStageRewardType::Heal));
}

}

void DrawArenas(Studio& studio) {
  for (const EAreaType area : EnumValues<EAreaType>()) {
    StageFight(studio.Scene(), area);
    ShootAtBothShapes(studio, "arena_" + EnumName(area));
    StageAdventure(studio.Scene(), area);
    ShootAtBothShapes(studio, "adventure_" + EnumName(area));
  }
}

}
