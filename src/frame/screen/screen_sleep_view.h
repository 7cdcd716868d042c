#pragma once

#include "platform/scene/scene.h"

namespace Common::ScreenTimeout::inline Views {

/// Keeps the screen from dimming while the game runs.
class ScreenSleepView final : public Component {
 public:
  explicit ScreenSleepView(SceneObject& object) : Component(object) { object.Scene().Screen().SetNeverSleeps(true); }
};

}
