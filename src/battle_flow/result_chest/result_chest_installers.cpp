/*
 * Registers the objects that hand out a battle's extra loot, in one of three sets: a chest, a drop
 * from an enemy hero, or drops from adventure bosses. All three sets bind their own bundle
 * dropper.
 */
#include "battle_flow/result_chest/result_chest_installers.h"

#include "battle_flow/result_chest/chest_factory.h"
#include "battle_flow/result_chest/default_result_chest_controller.h"
#include "battle_flow/result_chest/result_chest_handler.h"
#include "battle_flow/result_chest/result_drop_controllers.h"

namespace Game::ResultChest::inline Installers {

void DefaultChestInstaller::Install(Container& container) const {
  container.Bind<ResultChestHandler>();
  container.Bind<BundleDropper>();
  container.Bind<ChestFactory>(Chest);
  container.Bind<DefaultResultChestController>();
}

void HeroResultDropInstaller::Install(Container& container) const {
  container.Bind<ResultChestHandler>();
  container.Bind<BundleDropper>();
  container.Bind<ResultDropHeroController>();
}

// Binds no result chest handler, because the adventure controller takes none and reports no drop
// state.
void AdventureResultDropInstaller::Install(Container& container) const {
  container.Bind<BundleDropper>();
  container.Bind<ResultDropAdventureController>();
}

}
