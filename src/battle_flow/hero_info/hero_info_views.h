#pragma once

#include "battle/ui/game_window_view.h"
#include "frame/motion/motion_punch_view.h"
#include "platform/ui/button.h"
#include "progression/inventory/item_card.h"

namespace Game::HeroInfo::inline Views {

struct HeroInfoButtonParts {
  Platform::Button& Button;
};

/// The button that opens the hero window.
class HeroInfoButtonCanvasView final : public UI::GameWindowView<HeroInfoButtonParts> {
 public:
  using GameWindowView::GameWindowView;
};

struct HeroInfoBackgroundParts {};

/// Hides the battle behind the hero's model.
class HeroInfoBackgroundCanvasView final : public UI::GameWindowView<HeroInfoBackgroundParts> {
 public:
  using GameWindowView::GameWindowView;
};

struct HeroInfoWindowParts {
  Button& CloseButton;
  Common::Inventory::HeroInfoView& HeroInfoView;
  /// A drag that begins here, and not on something that lies over it, turns the model.
  Button& RotateArea;
  Common::Motion::MotionPunchView& LabelPunchView;
};

/// The hero's parameters, skills and equipment, around his model.
class HeroInfoCanvasView final : public UI::GameWindowView<HeroInfoWindowParts> {
 public:
  using GameWindowView::GameWindowView;
};

struct ItemInfoParts {
  Common::Inventory::ItemCardParts Card;
  Button& CloseButton;
  Text& CloseText;
  Common::Motion::MotionPunchView& PunchView;
  Button& EmptySpace;
};

/// The battle's item card, which only informs.
class ItemInfoCanvasView final : public UI::GameWindowView<ItemInfoParts> {
 public:
  using GameWindowView::GameWindowView;
};

}
