#pragma once

#include "platform/scene/component.h"

namespace Preloader::StartGame::inline Views {

/// The title screen. The game starts by itself, so it has no parts that the rules need.
class StartGameView final : public Component {
 public:
  using Component::Component;
};

/// The title screen's line about the terms and the privacy page.
class LicenseView final : public Component {
 public:
  using Component::Component;
};

}
