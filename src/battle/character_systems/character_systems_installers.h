/*
 * Declares one installer for the ordinary character systems and one for those of Adventure.
 */
#pragma once

#include "platform/core/container.h"

namespace Game::Systems::Characters::inline Installers {

struct CharacterSystemsInstaller {
  void Install(Container& container) const;
};

struct AdventureCharacterSystemInstaller {
  void Install(Container& container) const;
};

}
