#pragma once

#include "battle/ui/game_window_view.h"
#include "platform/ui/button.h"

namespace Game::StageReward::inline Views {

struct StageRewardButtonsParts {
  Button& HealButton;
};

/// The button that takes a stage's heal.
class StageRewardButtonsCanvasView final : public UI::GameWindowView<StageRewardButtonsParts> {
 public:
  using GameWindowView::GameWindowView;
};

}
