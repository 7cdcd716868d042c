#pragma once

#include "frame/motion/motion_popup_view.h"
#include "frame/motion/motion_punch_view.h"
#include "hub/ui/meta_window_view.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"

namespace Meta::LevelNotify::inline Views {

struct LevelNotifyParts {
  Text& LevelText;
  SceneObject& RewardsTransform;
  GridLayout& LayoutGroup;
  /// Stands in for the cells of a level that has no reward.
  SceneObject& NoRewardNote;
  Button& ClaimRewards;
  Common::Motion::MotionPunchView& PunchView;
  Common::Motion::MotionPopupView& PopupView;
};

/// The pop-up of a new player level.
class LevelNotifyCanvasView final : public UI::MetaWindowView<LevelNotifyParts> {
 public:
  using MetaWindowView::MetaWindowView;
};

}
