/*
 * Declares the window of the speed toggle, with the parts it is built from and a setter for its
 * label, and the two empty interfaces that its controllers implement.
 */
#pragma once

#include "battle/ui/game_window_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Game::ToggleButtons {

inline namespace Interfaces {

struct IToggleButtonsController : Interface {};
struct IToggleDisplayController : Interface {};

}

inline namespace Views {

struct ToggleButtonsParts {
  Toggle& SpeedUp;
  Text& MultiplyText;
};

/// The window of the speed toggle.
class ToggleButtonsCanvasView final : public UI::GameWindowView<ToggleButtonsParts> {
 public:
  using GameWindowView::GameWindowView;

  void SetupMultiplyText(std::string text) { MultiplyText.SetText(std::move(text)); }
};

}

}
