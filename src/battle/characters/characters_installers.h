/*
 * Declares one installer for each kind of battle. Their fields are the templates and settings of
 * the scene, which Install only reads.
 */
#pragma once

#include "battle/characters/character_factories.h"
#include "battle/characters/character_spawn_views.h"
#include "platform/core/container.h"

namespace Game::Characters::inline Installers {

struct DefaultCharactersInstaller {
  Template<CharacterSpawnView> SpawnView;

  void Install(Container& container) const;
};

struct AdventureCharactersInstaller {
  Template<CharacterSpawnView> SpawnView;
  Template<PlayerSpawnView> PlayerSpawn;

  void Install(Container& container) const;
};

struct HeroCharactersInstaller {
  /* Only this battle carries settings for its opponent, in place of a monster group. */
  HeroFightRandomParamSettings Opponent;
  Template<CharacterSpawnView> SpawnView;

  void Install(Container& container) const;
};

}
