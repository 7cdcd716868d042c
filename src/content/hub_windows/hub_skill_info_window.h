/*
 * Declares the builder that returns the skill card's view for a root.
 */
#pragma once

#include "hub/equipment/skill_info/skill_info_canvas_view.h"

namespace Content {

Meta::SkillInfo::SkillInfoCanvasView& HubSkillInfoWindow(SceneObject& root);

}
