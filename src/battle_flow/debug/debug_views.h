#pragma once

#include <vector>

#include "battle/ui/game_window_view.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/input_field.h"

namespace Game::Debug::inline Views {

struct DebugButtonParts {
  Platform::Button& Button;
};

/// The button that opens the developer console.
class DebugButtonCanvasView final : public UI::GameWindowView<DebugButtonParts> {
 public:
  using GameWindowView::GameWindowView;
};

struct DebugConsoleParts {
  /// The two pages, one shown at a time.
  SceneObject& DebugPanel;
  SceneObject& ParamsPanel;
  Button& WinButton;
  Button& LoseButton;
  Button& SwitchDebugButton;
  Button& SwitchCharacterButton;
  Button& CloseButton;
  Button& ChangeLanguage;
  /// The game speed.
  Platform::InputField& InputField;
  /// A line for each parameter of a character, in their order.
  std::vector<Text*> ParamsText;
};

/// The developer console.
class DebugCanvasView final : public UI::GameWindowView<DebugConsoleParts> {
 public:
  using GameWindowView::GameWindowView;
};

struct DebugFPSParts {
  Text& FPS;
};

/// The frame-rate counter.
class DebugFPSCanvasView final : public UI::GameWindowView<DebugFPSParts> {
 public:
  using GameWindowView::GameWindowView;
};

}
