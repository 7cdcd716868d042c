/*
 * Shows and hides one window in answer to two events, a change of phase and the death of a
 * fighter.
 */
#include "battle/ui/fight_window_display.h"

#include "platform/core/lists.h"

namespace Game::UI::inline Controllers {

using WorldState::EWorldState;

FightWindowDisplay::FightWindowDisplay(EUIGameWindow window, IUIGameManager& windows,
                                       WorldState::IWorldStateProxyController& world,
                                       Attack::ITakeDamageController& damage, std::vector<EWorldState> phases) {
  _subscriptions +=
      world.OnWorldStateUpdate.Subscribe([window, phases = std::move(phases), &windows](EWorldState phase) {
        if (Contains(phases, phase)) {
          windows.ShowWindow(window);
        } else if (phase != EWorldState::Pause) {
          // Pause does not get here unless it is listed, so a paused battle keeps the window as it
          // was.
          windows.HideWindow(window);
        }
      });
  _subscriptions += damage.OnCharacterDie.Subscribe([window, &windows](Characters::ICharacter& fallen) {
    // An enemy's death leaves the window alone.
    if (!fallen.IsEnemy()) windows.HideWindow(window);
  });
}

}
