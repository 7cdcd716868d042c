/*
 * Carries the portal settings and the buttons template, and binds both into a container with the
 * portal controllers.
 */
#pragma once

#include "battle_flow/portal/portal_buttons_canvas_view.h"
#include "battle_flow/portal/portal_view.h"
#include "platform/core/container.h"

namespace Game::Portal::inline Installers {

struct PortalsInstaller {
  PortalSettings Portals;
  Template<PortalButtonsCanvasView> Buttons;

  void Install(Container& container) const;
};

}
