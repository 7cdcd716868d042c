/*
 * Holds the tab bar's view template and declares the binding of its classes.
 */
#pragma once

#include "hub/navigation/navigation_views.h"
#include "platform/core/container.h"

namespace Meta::Navigation::inline Installers {

struct NavigationInstaller {
  Template<NavigationCanvasView> Window;

  void Install(Container& container) const;
};

}
