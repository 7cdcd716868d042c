/*
 * Registers the controller through which panels delay their follow-up animations in a scene's
 * container.
 */
#include "frame/panel_animation/panel_animation_installer.h"

#include "frame/panel_animation/panel_animation_delay_controller.h"

namespace Common::PanelAnimation::inline Installers {

void PanelAnimationInstaller::Install(Container& container) const { container.Bind<PanelAnimationDelayController>(); }

}
