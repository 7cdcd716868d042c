#pragma once

#include "content/kit/kit.h"
#include "platform/scene/scene_object.h"
#include "progression/inventory/item_card.h"

namespace Content {

inline constexpr float ItemCardBodyHeight = 540;

/// Builds an item's cell, name and bonuses across the top of a pop-up's body.
Common::Inventory::ItemCardParts ItemCardBody(SceneObject& body);

}
