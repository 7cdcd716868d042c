/*
 * Decides which character systems a mode runs with. Both installers bind the same attack system,
 * but each has its own movement and regeneration.
 */
#include "battle/character_systems/character_systems_installers.h"

#include "battle/character_systems/character_attack_system.h"
#include "battle/character_systems/character_move_systems.h"
#include "battle/character_systems/character_regen_systems.h"

namespace Game::Systems::Characters::inline Installers {

void CharacterSystemsInstaller::Install(Container& container) const {
  container.Bind<CharacterAttackSystem>();
  container.Bind<CharacterMoveSystem>();
  container.Bind<CharacterRegenSystem>();
}

void AdventureCharacterSystemInstaller::Install(Container& container) const {
  container.Bind<CharacterAttackSystem>();
  container.Bind<AdventureCharacterMoveSystem>();
  container.Bind<AdventureCharacterRegenSystem>();
  // AdventureCharacterMoveSystem gives enemies no target. This handler does so when the battle
  // begins.
  container.Bind<AdventureBattleHandler>();
}

}
