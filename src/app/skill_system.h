#pragma once

#include "platform/core/container.h"

namespace App {

/// Adds the skills, their windows and the automatic player to a battle scene. It must follow the world state and the
/// characters: the skill buttons and automatic play both need the hero, whom those create.
void InstallSkillSystem(Container& scene);

}
