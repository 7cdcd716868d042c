#pragma once

#include <string>

#include "content/kit/kit.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/sprite.h"
#include "progression/shop/item_shop_view.h"

namespace Content {

inline constexpr Vector2 ShopCardSize{280, 440};

/// A card with a name, a picture, an amount and a price, all of it one button. Without a currency it is free.
Kit::Widget<Meta::Shop::ItemShopView> ShopCard(SceneObject& parent, std::string name, Sprite picture,
                                               Sprite currency = nullptr);

/// The picture of the pack of hard currency that is `rank`th from the smallest.
Sprite GemPackIcon(int rank);

}
