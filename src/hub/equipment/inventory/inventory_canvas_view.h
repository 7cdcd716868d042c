#pragma once

#include "frame/motion/motion_punch_view.h"
#include "hub/ui/meta_window_view.h"
#include "platform/ui/button.h"
#include "progression/inventory/hero_info_view.h"

namespace Meta::Inventory::inline Views {

struct InventoryParts {
  RectTransform& RotateArea;
  Common::Inventory::HeroInfoView& HeroInfoView;
  SceneObject& InventoryEmptyText;
  Button& AutoEquipButton;
  Common::Motion::MotionPunchView& PunchView;
};

/// The inventory screen: the hero between the equipment slots, over the parameters and the spare items.
class InventoryCanvasView final : public UI::RotateWindowView<InventoryParts> {
 public:
  using RotateWindowView::RotateWindowView;
};

}
