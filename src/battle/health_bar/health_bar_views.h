#pragma once

#include "battle/ui/game_window_view.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game::Systems::HealthBar::inline Views {

struct HealthBarCanvasParts {
  /// The parent of all bars.
  RectTransform& HealthBarTransform;
};

/// The layer on which the enemies' bars lie.
class HealthBarCanvasView final : public UI::GameWindowView<HealthBarCanvasParts> {
 public:
  using GameWindowView::GameWindowView;
};

struct HealthBarParts {
  Text& LevelLabel;
  Image& HpBar;
};

/// One enemy's level and health. Its root is anchored to the middle of the layer.
class HealthBarView final : public View<HealthBarParts> {
 public:
  using View::View;
};

}
