/*
 * Names the parts of the loot box preview that its controller fills in, animates and listens to.
 */
#pragma once

#include "frame/motion/motion_popup_view.h"
#include "frame/motion/motion_punch_view.h"
#include "frame/motion/motion_scale_view.h"
#include "hub/ui/meta_window_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"

namespace Meta::LootBoxInfo::inline Views {

struct LootBoxInfoParts {
  Text& LootBoxName;
  Image& BoxImage;
  // The parent under which the content cells are created.
  SceneObject& ItemsTransform;
  GridLayout& GridItems;
  // This button and EmptySpace both close the panel.
  Button& CloseButton;
  Button& EmptySpace;
  Common::Motion::MotionPunchView& PunchView;
  // Punched together with the growing cells, after the opening delay; PunchView goes at once.
  Common::Motion::MotionPunchView& TitlePunchView;
  Common::Motion::MotionScaleView& BoxScaleView;
  Common::Motion::MotionPopupView& PopupView;
};

/// The panel that shows a closed loot box and what it holds.
class LootBoxInfoCanvasView final : public UI::MetaWindowView<LootBoxInfoParts> {
 public:
  using MetaWindowView::MetaWindowView;
};

}
