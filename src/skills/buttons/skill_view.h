#pragma once

#include "battle/ui/game_window_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game::Skills::inline Views {

struct SkillParts {
  Image& SkillIcon;
  Text& CoolDownText;
  Image& CooldownMask;
  Platform::Button& Button;
  Text& ManacostText;
};

/// One skill button.
class SkillView final : public View<SkillParts> {
 public:
  using View::View;

  /// Enables or disables the button, with the cost in white or red to match.
  void SetUsable(bool isUsable) {
    Button.SetInteractable(isUsable);
    ManacostText.SetColor(isUsable ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
  }
};

struct SkillCanvasParts {
  /// Lines the buttons up.
  SceneObject& SkillsTransform;
};

/// The window of the hero's skill buttons.
class SkillCanvasView final : public UI::GameWindowView<SkillCanvasParts> {
 public:
  using GameWindowView::GameWindowView;
};

}
