#pragma once

#include "platform/scene/component.h"

namespace Game::HeroInfo::inline Views {

/// The stage on which the hero's model stands while the hero window is open. Unturned, the model faces the camera.
class HeroInfoCharacterView final : public Component {
 public:
  using Component::Component;
};

}
