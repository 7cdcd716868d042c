#pragma once

#include <vector>

#include "battle/attack/attack.h"
#include "battle/ui/ui.h"
#include "battle/world_state/world_state.h"

namespace Game::UI::inline Controllers {

/// Shows a window in the given phases only, and takes it away the moment the hero falls.
class FightWindowDisplay {
 public:
  FightWindowDisplay(EUIGameWindow window, IUIGameManager& windows, WorldState::IWorldStateProxyController& world,
                     Attack::ITakeDamageController& damage,
                     std::vector<WorldState::EWorldState> phases = {WorldState::EWorldState::Battle});

 private:
  Subscriptions _subscriptions;
};

}
