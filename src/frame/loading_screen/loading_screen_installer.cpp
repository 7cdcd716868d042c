/*
 * Binds the full-screen fade from the template that the installer carries.
 */
#include "frame/loading_screen/loading_screen_installer.h"

#include "platform/scene/scene.h"

namespace Common::LoadingScreen::inline Installers {

void LoadingScreenInstaller::Install(Container& container) const { BindFromTemplate(container, LoadingScreen); }

}
