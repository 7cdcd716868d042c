/*
 * Binds the relays for item cards, loot boxes, skill panels and reward pop-ups by their concrete
 * classes.
 */
#include "progression/info/info_installer.h"

#include "progression/info/info_handlers.h"

namespace Common::Info::inline Installers {

void InfoHandlersInstaller::Install(Container& container) const {
  container.Bind<ItemInfoHandler>();
  container.Bind<LootBoxInfoHandler>();
  container.Bind<SkillInfoHandler>();
  container.Bind<PopupHandler>();
}

}
