#pragma once

#include "content/kit/theme.h"
#include "progression/character/character_enums.h"
#include "progression/item/item_settings.h"

namespace Content {

Gradient RarityGradient(Common::Item::EItemRarity rarity);
Common::Item::ItemRarityCell RarityCells();
Common::Item::ItemNameColorSettings ItemNameColors();

Common::Item::ItemSpriteSetting ItemIcons();
/// The picture in an empty equipment slot. It is meant to be shown at half its brightness.
Sprite EmptySlotIcon(Common::Slot::EEquipSlot slot);

/// Null for a parameter that the player is never shown.
Sprite ParamIcon(Common::Character::ECharacterParams param);

}
