#pragma once

#include "battle/ui/game_window_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game::StatusEffects::inline Views {

struct StatusEffectsParts {
  /// The skill's picture behind the mask, and in front of it.
  Image& Background;
  Image& FrontIcon;
  Text& CooldownText;
  /// Fills as the time passes.
  Image& Mask;
  Platform::Button& Button;
  /// White for a buff and red for a debuff.
  Image& Cell;
};

/// One icon of a buff or debuff.
class StatusEffectsView final : public View<StatusEffectsParts> {
 public:
  using View::View;
};

struct StatusEffectsCanvasParts {
  /// Lines the icons up.
  SceneObject& EffectsTransform;
};

/// The window of the hero's buffs and debuffs.
class StatusEffectsCanvasView final : public UI::GameWindowView<StatusEffectsCanvasParts> {
 public:
  using GameWindowView::GameWindowView;
};

}
