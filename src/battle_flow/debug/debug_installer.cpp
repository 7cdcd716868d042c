/*
 * Creates the developer windows from their templates and binds the controllers that take those
 * views.
 */
#include "battle_flow/debug/debug_installer.h"

#include "battle_flow/debug/debug_controller.h"
#include "battle_flow/debug/fps_controller.h"
#include "platform/scene/scene.h"

namespace Game::Debug::inline Installers {

void DebugInstaller::Install(Container& container) const {
  BindFromTemplate(container, OpenButton);
  BindFromTemplate(container, Console);
  BindFromTemplate(container, FrameRate);
  container.Bind<DebugButtonController>();
  container.Bind<HeroParamsReport>();
  // The game type is a plain value, so it is handed over here with the binding.
  container.Bind<DebugController>(GameType);
  container.Bind<DebugFPSController>();
}

}
