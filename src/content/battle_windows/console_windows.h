#pragma once

#include "battle_flow/debug/debug_views.h"

namespace Content {

// The developer tools of a battle.

Game::Debug::DebugButtonCanvasView& ConsoleButtonWindow(SceneObject& root);
Game::Debug::DebugCanvasView& ConsoleWindow(SceneObject& root);
Game::Debug::DebugFPSCanvasView& FrameRateWindow(SceneObject& root);

}
