#pragma once

#include "skills/buttons/skill_view.h"

namespace Content {

/// The row of skill buttons on the battle's bottom panel.
Game::Skills::SkillCanvasView& SkillsWindow(SceneObject& root);
Game::Skills::SkillView& SkillButton(SceneObject& root);

}
