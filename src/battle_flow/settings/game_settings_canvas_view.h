/*
 * Joins the shared settings panel's parts with the two buttons that lead out of the window in a
 * battle.
 */
#pragma once

#include "battle/ui/game_window_view.h"
#include "frame/game_settings/settings_views.h"

namespace Game::GameSettings::inline Views {

struct GameSettingsParts : Common::GameSettings::SettingsPanelParts {
  // A reference, so the button must exist before the parts are put together.
  Button& BackButton;
  Button& EmptySpace;
};

/// The settings window of a battle.
class GameSettingsCanvasView final : public UI::GameWindowView<GameSettingsParts> {
 public:
  using GameWindowView::GameWindowView;
};

}
