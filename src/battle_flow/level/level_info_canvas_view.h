#pragma once

#include "battle/ui/game_window_view.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"

namespace Game::Level::inline Views {

struct LevelInfoParts {
  Image& Bar;
  /// The icons at the bar's end, both hidden in the template.
  SceneObject& Boss;
  SceneObject& Default;
};

/// The bar that shows how far the chapter has come.
class LevelInfoCanvasView final : public UI::GameWindowView<LevelInfoParts> {
 public:
  using GameWindowView::GameWindowView;
};

}
