#pragma once

#include "battle/characters/character_spawn_views.h"
#include "frame/game_mode/game_mode_enums.h"

namespace Content {

/// The road runs up and to the right.
inline const Vector3 BattleCameraAngles{38, -20, 0};

/// Where an Adventure's portals stand along the road: far enough beyond the place where the hero stops to choose
/// that the hero stands clear of them.
inline constexpr float PortalLine = 12.5f;

/// Adds the battle's camera. It frames a hero at the origin, and whatever the hero meets in that type of game.
void SetUpBattleCamera(Scene& scene, Common::GameMode::EGameType type);

/// Far up the road, out of sight, for enemies that walk in.
Game::Characters::CharacterSpawnView& RoadSpawnPoints(SceneObject& root);
/// In sight, for enemies that wait for the hero.
Game::Characters::CharacterSpawnView& AdventureSpawnPoints(SceneObject& root);
Game::Characters::PlayerSpawnView& AdventurePlayerSpawn(SceneObject& root);

}
