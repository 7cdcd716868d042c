/*
 * Holds what the window manager is set up with: two canvas templates and the start-up windows.
 */
#pragma once

#include "hub/ui/ui_meta_manager.h"
#include "platform/core/container.h"

namespace Meta::UI::inline Installers {

struct UIMetaManagerInstaller {
  Template<UIMetaBackCanvasView> BackCanvas;
  Template<UIMetaFrontCanvasView> FrontCanvas;
  BaseMetaWindowsSettings BaseWindows;

  void Install(Container& container) const;
};

}
