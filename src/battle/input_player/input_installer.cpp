/*
 * Registers the input classes: the fighters' switches, the key reader and the listeners that act
 * on its clicks, three of which change the hero and one the pause.
 */
#include "battle/input_player/input_installer.h"

#include "battle/input_player/developer_keys.h"
#include "battle/input_player/input_block_controller.h"
#include "battle/input_player/input_controller.h"
#include "battle/input_player/input_pause_controller.h"

namespace Game::InputPlayer::inline Installers {

void InputInstaller::Install(Container& container) const {
  container.Bind<InputBlockController>();
  container.Bind<InputController>();
  container.Bind<SpendHpController>();
  container.Bind<AddResourceController>();
  container.Bind<InputPauseController>();
  container.Bind<AddHpController>();
}

}
