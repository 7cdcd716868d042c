/*
 * Draws each area twice, as a staged fight and as a staged adventure, and each of these in two
 * screen shapes. DrawArenas fills the studio's scene, and ShootAtBothShapes lets it run, takes the
 * pictures and clears it for the next staging.
 */
#include "content/arenas/arenas.h"
#include "content/arenas/battle_stage.h"
#include "content/props/props.h"
#include "sheets/sheets.h"
#include "sheets/staging.h"

namespace Sheets {

using Common::Character::ECharacterType;
using Common::GameMode::EGameType;
using Game::Platforms::EAreaType;

namespace {

void ShootAtBothShapes(Studio& studio, const std::string& name) {
  studio.Run(1.5f);
  // Set anew for each staging, as the one before leaves the tall size behind. The shapes are 9 to
  // 16 and 6 to 13.
  studio.SetSize(540, 960);
  studio.Shoot(name);
  studio.SetSize(1080, 2340);
  studio.Shoot(name + "_tall");
  studio.Clear();
}

void StageFight(Scene& scene, EAreaType area) {
  using enum ECharacterType;
  constexpr float EnemyLine = 8;
  constexpr ECharacterType Casts[][4] = {{Archer, Slime, MonsterPlant, Orc},
                                         {Paladin, LizardWarrior, Skeleton, CrabMonster},
                                         {Mage, Specter, Spider, TurtleShell}};
  // The area's value picks the row, so the rows must follow the order of the enum, and a new area
  // needs a row of its own.
  const ECharacterType* cast = Casts[static_cast<int>(area)];
  Content::SetUpBattleCamera(scene, EGameType::Classic);
  scene.Instantiate(Content::ScrollingArenas().GetPlatform(area));
  StandFighter(scene, *cast++, {0, 0, 0}, false);

  // A row holds the hero and then three enemies, so asking for more than three points would read
  // past its end.
  for (const SceneObject* point : scene.Instantiate(Content::RoadSpawnPoints).SpawnPoints(3)) {
    StandFighter(scene, *cast++, {point->Position().x, 0, EnemyLine}, true);
  }
}

void StageAdventure(Scene& scene, EAreaType area) {
  using namespace Game::Portal;
  Content::SetUpBattleCamera(scene, EGameType::Adventure);
  scene.Instantiate(Content::AdventureArenas().GetPlatform(area)).Object().SetPosition({1, 0, 0});
  StandFighter(scene, ECharacterType::Warrior, {0, 0, 0}, false);
  const PortalSettings portals = Content::PortalTable();
  for (const auto& [type, portal] : portals.Portals) {
    // Blue leads on to the next stage; the other types stand at the exit.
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
