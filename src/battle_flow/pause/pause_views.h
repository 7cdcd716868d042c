#pragma once

#include "battle/ui/game_window_view.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Game::Pause::inline Views {

struct PauseButtonParts {
  Button& PauseButton;
};

/// The button that pauses the battle.
class PauseButtonCanvasView final : public UI::GameWindowView<PauseButtonParts> {
 public:
  using GameWindowView::GameWindowView;
};

struct PauseParts {
  Text& ChapterText;
  Button& SettingsButton;
  Button& ContinueButton;
  Button& ExitButton;
};

/// The window of a paused battle.
class PauseCanvasView final : public UI::GameWindowView<PauseParts> {
 public:
  using GameWindowView::GameWindowView;
};

}
