#pragma once

#include "content/hub_stage/showpiece.h"

namespace Content {

/// The hub's camera, its light, and the backdrop behind the hero and all windows.
void SetUpHubStage(Scene& scene);

/// Puts the stage of the battle's hero window between that window and the item card that opens over it.
void PlaceHeroInfoStage(SceneObject& stage);

}
