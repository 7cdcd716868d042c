#pragma once

#include "battle/ui/game_window_view.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text.h"

namespace Game::WaveNotifier::inline Views {

struct LevelNotifyParts {
  Text& WaveText;
  Text& BossText;
  /// The two banners, both hidden in the template.
  SceneObject& Default;
  SceneObject& Boss;
};

/// The banner that announces a wave.
class LevelNotifyCanvasView final : public UI::GameWindowView<LevelNotifyParts> {
 public:
  using GameWindowView::GameWindowView;
};

}
