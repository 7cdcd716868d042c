/*
 * Registers the battle's projectile settings, factory, pool and frame-loop handler with the
 * container.
 */
#include "battle/shells/shells_installer.h"

#include "battle/shells/shell_pool.h"

namespace Game::Shells::inline Installers {

void ShellsInstaller::Install(Container& container) const {
  container.BindValue(Settings);
  container.Bind<ShellFactory>();
  container.Bind<ShellStorage>();
  container.Bind<ShellStorageHandler>();
}

}
