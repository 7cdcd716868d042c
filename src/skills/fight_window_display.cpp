/*
 * Drives one window from two events, the change of world phase and the death of a character.
 */
#include "skills/fight_window_display.h"

namespace Game::Skills::inline Controllers {

using WorldState::EWorldState;

FightWindowDisplay::FightWindowDisplay(UI::EUIGameWindow window, UI::IUIGameManager& windows,
                                       WorldState::IWorldStateProxyController& world,
                                       Attack::ITakeDamageController& damage) {
  _subscriptions += world.OnWorldStateUpdate.Subscribe([window, &windows](EWorldState phase) {
    if (phase == EWorldState::Battle) {
      windows.ShowWindow(window);
    } else if (phase != EWorldState::Pause) {
      windows.HideWindow(window);
    }
  });
  // The phase can still be Battle when the hero dies, so waiting for it to change would leave the
  // window up.
  _subscriptions += damage.OnCharacterDie.Subscribe([window, &windows](Characters::ICharacter& character) {
    if (!character.IsEnemy()) windows.HideWindow(window);
  });
}

}
