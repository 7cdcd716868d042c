/*
 * Ties the Skills window to FightWindowDisplay, which receives the window manager, the world state
 * and the damage events; the class adds no behaviour of its own.
 */
#pragma once

#include "battle/ui/fight_window_display.h"
#include "skills/buttons/buttons.h"

namespace Game::Skills::inline Controllers {

/// Shows the skill buttons during a fight.
class SkillDisplayController final : public ISkillDisplayController, public UI::FightWindowDisplay {
 public:
  SkillDisplayController(UI::IUIGameManager& windows, WorldState::IWorldStateProxyController& world,
                         Attack::ITakeDamageController& damage)
      : FightWindowDisplay(UI::EUIGameWindow::Skills, windows, world, damage) {}
};

}
