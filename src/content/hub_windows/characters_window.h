/*
 * Declares the builder that returns the characters view for a root object.
 */
#pragma once

#include "hub/equipment/character/characters_canvas_view.h"

namespace Content {

Meta::Character::CharactersCanvasView& CharactersWindow(SceneObject& root);

}
