/*
 * Declares the installer that holds the template of the text layer.
 */
#pragma once

#include "battle/damage_text/damage_text_view.h"
#include "platform/core/container.h"

namespace Game::DamageText::inline Installers {

struct DamageTextInstaller {
  Template<DamageTextView> Layer;

  void Install(Container& container) const;
};

}
