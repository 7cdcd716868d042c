/*
 * Declares the installer that holds the hero screen's template and binds the hero classes.
 */
#pragma once

#include "hub/equipment/character/characters_canvas_view.h"
#include "platform/core/container.h"

namespace Meta::Character::inline Installers {

struct CharacterInstaller {
  Template<CharactersCanvasView> Window;

  void Install(Container& container) const;
};

}
