#pragma once

#include "battle/attack/attack.h"
#include "battle/ui/ui.h"
#include "battle/world_state/world_state.h"

namespace Game::Skills::inline Controllers {

/// Shows a window while the hero is alive and fighting. A pause leaves it as it is.
class FightWindowDisplay {
 public:
  FightWindowDisplay(UI::EUIGameWindow window, UI::IUIGameManager& windows,
                     WorldState::IWorldStateProxyController& world, Attack::ITakeDamageController& damage);

 private:
  Subscriptions _subscriptions;
};

}
