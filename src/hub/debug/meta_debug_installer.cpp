/*
 * Binds the developer panel's window, made from its template, and the controller that takes that
 * window.
 */
#include "hub/debug/meta_debug_installer.h"

#include "hub/debug/debug_controller.h"
#include "platform/scene/scene.h"

namespace Meta::Debug::inline Installers {

void MetaDebugInstaller::Install(Container& container) const {
  BindFromTemplate(container, Window);
  container.Bind<DebugController>();
}

}
