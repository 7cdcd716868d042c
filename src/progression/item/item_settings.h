#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/ordered_map.h"
#include "platform/ui/sprite.h"
#include "progression/item/item_enums.h"
#include "progression/reward/reward_enums.h"
#include "progression/slot/slot_enums.h"

namespace Common::Item {

inline namespace Data {

/// The look of a reward kind's cell.
struct ResourceData {
  Sprite Bg;
  Sprite Icon;
};

/// The look of one size of loot box.
struct BoxResourceData {
  Sprite Bg;
  Sprite IconClosed;
  Sprite IconOpened;
};

}

inline namespace Settings {

struct SpriteStorage {
  std::vector<Sprite> Sprites;
};

/// The icons that the items of each slot draw from.
struct ItemSpriteSetting {
  OrderedMap<Slot::EEquipSlot, SpriteStorage> Storages;

  const SpriteStorage* IconStorage(Slot::EEquipSlot type) const { return Storages.Find(type); }
};

/// The cell background of each rarity.
struct ItemRarityCell {
  OrderedMap<EItemRarity, Sprite> Cells;

  Sprite RarityCell(EItemRarity rarity) const { return Cells.ValueOr(rarity); }
};

/// The colour of an item's name by its rarity.
struct ItemNameColorSettings {
  OrderedMap<EItemRarity, Color> Colors;

  Color TextColorByRarity(EItemRarity rarity) const { return Colors.ValueOr(rarity); }
};

struct LootBoxSettings {
  OrderedMap<Reward::ELootBoxType, BoxResourceData> Boxes;

  const BoxResourceData* GetBoxResourceData(Reward::ELootBoxType lootBox) const { return Boxes.Find(lootBox); }
};

}

}
