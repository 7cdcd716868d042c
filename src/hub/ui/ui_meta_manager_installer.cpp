/*
 * Binds the list of start-up windows, both canvases from their templates, and the window manager
 * that uses them.
 */
#include "hub/ui/ui_meta_manager_installer.h"

#include "platform/scene/scene.h"

namespace Meta::UI::inline Installers {

void UIMetaManagerInstaller::Install(Container& container) const {
  container.BindValue(BaseWindows);
  BindFromTemplate(container, BackCanvas);
  BindFromTemplate(container, FrontCanvas);
  container.Bind<UIMetaManager>();
}

}
