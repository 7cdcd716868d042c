#pragma once

#include "battle/damage_screen/damage_screen_controller.h"
#include "platform/scene/scene.h"

namespace Game::DamageScreen::inline Installers {

struct DamageScreenInstaller {
  Template<DamageScreenView> Tint;

  void Install(Container& container) const {
    BindFromTemplate(container, Tint);
    container.Bind<DamageScreenController>();
  }
};

}
