/*
 * Registers the list of start-up windows and the window manager, and creates the game canvas from
 * its template.
 */
#include "battle/ui/ui_game_manage_installer.h"

#include "platform/scene/scene.h"

namespace Game::UI::inline Installers {

void UIGameManageInstaller::Install(Container& container) const {
  container.BindValue(BaseWindows);
  BindFromTemplate(container, GameCanvas);
  container.Bind<UIGameManager>();
}

}
