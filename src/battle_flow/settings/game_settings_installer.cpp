/*
 * Binds the settings window, made from its template, and the controller that drives it.
 */
#include "battle_flow/settings/game_settings_installer.h"

#include "battle_flow/settings/game_settings.h"
#include "platform/scene/scene.h"

namespace Game::GameSettings::inline Installers {

void GameSettingsInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  container.Bind<GameSettings>();
}

}
