#pragma once

#include <string>

#include "content/kit/kit.h"
#include "frame/motion/motion_popup_view.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/layout.h"

namespace Content {

/// A well of reward cells in a pop-up's body, `above` and `below` from its ends. The pop-up grows with the rows of
/// cells, up to a height from which they scroll. The cells go under the grid's object.
GridLayout& RewardWell(const Kit::PopupFrame& popup, float above, float below);

/// The green button that takes the rewards, at the bottom of its parent unless that is a row.
Button& ClaimButton(SceneObject& parent, std::string name);

/// The name of a tapped reward, rising from `y` below the top of its parent.
Common::Motion::MotionPopupView& RewardNamePopup(SceneObject& parent, float y);

}
