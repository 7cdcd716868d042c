#pragma once

#include "battle/ui/game_window_view.h"
#include "battle/ui/ui_game_manager.h"

namespace Content {

/// The panel under the hero's bars and skills, which covers the bottom of the field during a fight.
inline constexpr float FightPanelHeight = 364;

/// Makes the fresh object of a template a battle window: named by its identifier, filling the screen, and with a canvas
/// of its own in its place among the others.
Game::UI::WindowPlacement BattleWindow(SceneObject& root, Game::UI::EUIGameWindow window);

Game::UI::UiGameCanvasView& GameCanvas(SceneObject& root);
Game::UI::BaseGameWindowsSettings BaseBattleWindows();

}
