#pragma once

#include "battle/damage_text/damage_text_controller.h"
#include "platform/scene/scene.h"

namespace Game::DamageText::inline Installers {

struct DamageTextInstaller {
  Template<DamageTextView> Layer;

  void Install(Container& container) const {
    BindFromTemplate(container, Layer);
    container.Bind<DamageTextController>();
  }
};

}
