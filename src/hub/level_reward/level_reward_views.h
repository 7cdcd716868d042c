#pragma once

#include "frame/motion/motion_punch_view.h"
#include "hub/ui/meta_window_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace Meta::LevelReward::inline Views {

struct LevelRewardTileParts {
  Image& Bg;
  Image& Icon;
  Text& Level;
  Text& RewardCount;
  SceneObject& Check;
  /// The frame around the reward that comes next.
  SceneObject& Focus;
  Platform::Button& Button;
  Common::Motion::MotionPunchView& PunchView;
};

/// The tile of one level's reward.
class LevelRewardView final : public View<LevelRewardTileParts> {
 public:
  using View::View;
};

struct LevelRewardParts {
  Text& TotalRewardsReached;
  Button& ClosePanel;
  ScrollRect& Scroll;
  SceneObject& LevelRewardsTransform;
};

/// The panel that lists the rewards of all player levels.
class LevelRewardCanvasView final : public UI::MetaWindowView<LevelRewardParts> {
 public:
  using MetaWindowView::MetaWindowView;
};

}
