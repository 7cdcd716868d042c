#pragma once

#include "skills/info/skill_info_canvas_view.h"

namespace Content {

/// The battle's skill card. A tap anywhere closes it.
Game::Skills::SkillInfoCanvasView& SkillInfoWindow(SceneObject& root);

}
