#pragma once

#include "battle_flow/item_drop/item_label_views.h"
#include "platform/scene/scene_object.h"

namespace Content {

Game::ItemDrop::ItemLabelCanvasView& LootLabelLayer(SceneObject& root);

/// The amount or the name over a pick-up.
Game::ItemDrop::ItemDropLabelView& LootLabel(SceneObject& root);

}
