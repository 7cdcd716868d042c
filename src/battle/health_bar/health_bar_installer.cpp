/*
 * Registers the bar template, the layer made from its own template, and the classes that create,
 * find, move and show the bars.
 */
#include "battle/health_bar/health_bar_installer.h"

#include "battle/health_bar/health_bar_system.h"
#include "platform/scene/scene.h"

namespace Game::Systems::HealthBar::inline Installers {

void HealthBarSystemInstaller::Install(Container& container) const {
  container.BindValue(Bar);
  BindFromTemplate(container, Layer);
  container.Bind<HealthBarFactory>();
  container.Bind<HealthBarStorage>();
  container.Bind<HealthBarSystem>();
  container.Bind<HealthBarDisplayController>();
}

}
