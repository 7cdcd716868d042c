#pragma once

#include "battle_flow/level/level_info_canvas_view.h"
#include "battle_flow/level/level_notify_canvas_view.h"

namespace Content {

/// The banner that announces a wave, a stage or a boss.
Game::WaveNotifier::LevelNotifyCanvasView& WaveBannerWindow(SceneObject& root);

/// The five waves of a chapter along a bar.
Game::Level::LevelInfoCanvasView& ChapterBarWindow(SceneObject& root);

}
