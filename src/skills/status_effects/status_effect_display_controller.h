/*
 * Ties the status effects window to the fight by passing its window id to the shared
 * `FightWindowDisplay` base, along with the window manager, the world state and the damage
 * controller. It adds no behaviour of its own.
 */
#pragma once

#include "battle/ui/fight_window_display.h"
#include "skills/status_effects/status_effects.h"

namespace Game::StatusEffects::inline Controllers {

/// Shows the hero's buffs and debuffs during a fight.
class StatusEffectDisplayController final : public IStatusEffectDisplayController, public UI::FightWindowDisplay {
 public:
  StatusEffectDisplayController(UI::IUIGameManager& windows, WorldState::IWorldStateProxyController& world,
                                Attack::ITakeDamageController& damage)
      : FightWindowDisplay(UI::EUIGameWindow::StatusEffects, windows, world, damage) {}
};

}
