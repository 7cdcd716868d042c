#pragma once

#include <vector>

#include "battle/ui/game_window_view.h"
#include "frame/motion/motion_popup_view.h"
#include "frame/motion/motion_punch_view.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"

namespace Game::Result::inline Views {

struct ResultParts {
  Common::Motion::MotionPopupView& PopupView;
  GridLayout& LayoutGroup;
  Common::Motion::MotionPunchView& LevelUpPunch;
  /// The experience held before the battle, drawn over the bar that grows.
  Image& CurrentExp;
  Image& AddedExp;
  Text& ExpText;
  Text& LvlText;
  SceneObject& ItemsTransform;
  /// Hidden in the template, and shown from the first on.
  std::vector<SceneObject*> Stars;
  Button& ClaimRewardButton;
  Button& DoubleRewardButton;
  Text& ResultText;
};

/// The window that ends a battle.
class ResultCanvasView final : public UI::GameWindowView<ResultParts> {
 public:
  using GameWindowView::GameWindowView;
};

}
