/*
 * Registers the fighters' services for the three kinds of battle. Each installer binds what its
 * own fields supply, then the spawn controller of its mode, and shares one helper for the services
 * that every battle needs. Default and adventure battles also go through the monster helper, while
 * the hero battle binds a factory of its own instead.
 */
#include "battle/characters/characters_installers.h"

#include "battle/characters/character_outline_handler.h"
#include "battle/characters/character_spawn_controllers.h"
#include "battle/characters/character_storage.h"
#include "battle/characters/character_templates_cleaner.h"
#include "battle/characters/character_wave_controller.h"

namespace Game::Characters::inline Installers {

using Common::GameMode::EGameType;

namespace {

void BindFighterServices(Container& container) {
  container.Bind<CharacterBuilder>();
  container.Bind<CharacterStorage>();
  container.Bind<CharacterOutlineHandler>();
  container.Bind<CharacterWaveController>();
  container.Bind<AutoPlayCharacterFactory>();
}

// Both the factory and the cleaner get the same game type here, so the two cannot disagree about
// the battle they serve.
void BindMonsterServices(Container& container, EGameType gameType) {
  container.Bind<EnemySpawner>();
  container.Bind<CharacterFactory>(gameType);
  container.Bind<CharacterTemplatesCleaner>(gameType);
}

}

void DefaultCharactersInstaller::Install(Container& container) const {
  BindFromTemplate(container, SpawnView);
  container.Bind<DefaultCharacterSpawnController>();
  BindFighterServices(container);
  BindMonsterServices(container, EGameType::Classic);
}

void AdventureCharactersInstaller::Install(Container& container) const {
  BindFromTemplate(container, PlayerSpawn);
  BindFromTemplate(container, SpawnView);
  container.Bind<AdventureCharacterSpawnController>();
  BindFighterServices(container);
  BindMonsterServices(container, EGameType::Adventure);
}

void HeroCharactersInstaller::Install(Container& container) const {
  // The opponent goes in as a plain value, next to the services.
  container.BindValue(Opponent);
  BindFromTemplate(container, SpawnView);
  container.Bind<HeroCharacterSpawnController>();
  container.Bind<HeroCharacterFactory>();
  BindFighterServices(container);
}

}
