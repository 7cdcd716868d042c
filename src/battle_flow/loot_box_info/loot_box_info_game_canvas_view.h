/*
 * Names the parts of the loot-box window that its controller fills, listens to and animates.
 */
#pragma once

#include "battle/ui/game_window_view.h"
#include "frame/motion/motion_punch_view.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"

namespace Game::LootBoxInfo::inline Views {

struct LootBoxInfoParts {
  Text& LootBoxName;
  // The parent under which the reward cells are created.
  SceneObject& ItemsTransform;
  Button& CloseButton;
  // Punched as soon as the window is shown, whereas TitlePunch waits for the delayed callback.
  Common::Motion::MotionPunchView& PunchView;
  Common::Motion::MotionPunchView& TitlePunch;
  Image& BoxIcon;
  GridLayout& GridItem;
};

/// The window that tells what a loot box holds.
class LootBoxInfoGameCanvasView final : public UI::GameWindowView<LootBoxInfoParts> {
 public:
  using GameWindowView::GameWindowView;
};

}
