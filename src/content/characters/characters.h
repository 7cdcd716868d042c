#pragma once

#include "progression/character/character_view.h"

namespace Content {

/// The templates of all characters. A model is made when it is first needed, and kept.
Common::Character::CharactersViewsSettings CharacterViews();

}
