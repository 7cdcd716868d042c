/*
 * Declares three installers, one for each way to end a battle with extra loot; only the chest's
 * carries a scene template.
 */
#pragma once

#include "battle_flow/result_chest/chest_view.h"
#include "platform/core/container.h"
#include "platform/scene/component.h"

namespace Game::ResultChest::inline Installers {

struct DefaultChestInstaller {
  Template<ChestView> Chest;

  void Install(Container& container) const;
};

struct HeroResultDropInstaller {
  void Install(Container& container) const;
};

struct AdventureResultDropInstaller {
  void Install(Container& container) const;
};

}
