#pragma once

#include "frame/motion/motion_popup_view.h"
#include "frame/motion/motion_punch_view.h"
#include "frame/motion/motion_scale_view.h"
#include "hub/ui/meta_window_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"

namespace Meta::Reward::inline Views {

struct RewardParts {
  SceneObject& ItemsTransform;
  GridLayout& LayoutGroup;
  Button& ClaimButton;
  /// It comes with the picture for rewards that are not out of a loot box.
  Image& BoxImage;
  Common::Motion::MotionPunchView& PunchView;
  Common::Motion::MotionScaleView& BoxScaleView;
  Common::Motion::MotionPopupView& PopupView;
};

/// The pop-up that shows what the player has just been given.
class RewardCanvasView final : public UI::MetaWindowView<RewardParts> {
 public:
  using MetaWindowView::MetaWindowView;
};

}
