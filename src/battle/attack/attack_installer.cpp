/*
 * Registers the attack controller together with the delay it waits on and the damage controller it
 * ends in.
 */
#include "battle/attack/attack_installer.h"

#include "battle/attack/attack_controller.h"
#include "battle/attack/delay_action_controller.h"
#include "battle/attack/take_damage_controller.h"

namespace Game::Attack::inline Installers {

void AttackInstaller::Install(Container& container) const {
  container.Bind<AttackController>();
  container.Bind<DelayActionController>();
  container.Bind<TakeDamageController>();
}

}
