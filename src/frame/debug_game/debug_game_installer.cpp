/*
 * Binds the debug settings as a ready value instead of a type to construct.
 */
#include "frame/debug_game/debug_game_installer.h"

namespace Common::DebugGame::inline Installers {

void DebugSettingsInstaller::Install(Container& container) const { container.BindValue(Settings); }

}
