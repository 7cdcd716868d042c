/*
 * Supplies the looks of items: frames and name colours by rarity, icons by equipment slot, and
 * icons for character parameters. One private table of shapes feeds both the item icons and the
 * pictures of empty slots, so an edit to it reaches both. The results are built anew on each call.
 */
#include "content/icons/item_icons.h"

#include "content/kit/sprites.h"

namespace Content {

using Common::Item::EItemRarity;
using Common::Slot::EEquipSlot;

namespace {

/// An item's icon is drawn from its seed as an index into its slot's list. Once saves exist, adding, removing or moving
/// a shape changes the look of the players' items.
OrderedMap<EEquipSlot, std::vector<IconShape>> ItemShapes() {
  // The first shape of a list also stands for the empty slot, so no list may be empty.
  return {
      {EEquipSlot::Head,
       {"spartan-helmet"_shape, "visored-helm"_shape, "viking-helmet"_shape, "pointy-hat"_shape, "hood"_shape,
        "horned-helm"_shape}},
      {EEquipSlot::Body,
       {"breastplate"_shape, "chest-armor"_shape, "leather-armor"_shape, "scale-mail"_shape, "cape-armor"_shape,
        "abdominal-armor"_shape}},
      {EEquipSlot::Legs,
       {"armored-pants"_shape, "greaves"_shape, "leg-armor"_shape, "boots"_shape, "leather-boot"_shape,
        "fur-boot"_shape}},
      {EEquipSlot::Weapon,
       {"broadsword"_shape, "battle-axe"_shape, "pocket-bow"_shape, "wizard-staff"_shape, "broad-dagger"_shape,
        "flanged-mace"_shape}},
      {EEquipSlot::Shield,
       {"round-shield"_shape, "viking-shield"_shape, "checked-shield"_shape, "cross-shield"_shape,
        "dragon-shield"_shape, "bordered-shield"_shape}},
      {EEquipSlot::Amulet,
       {"gem-pendant"_shape, "emerald-necklace"_shape, "tribal-pendant"_shape, "gem-chain"_shape,
        "feather-necklace"_shape, "primitive-necklace"_shape}},
      {EEquipSlot::Ring,
       {"ring"_shape, "linked-rings"_shape, "big-diamond-ring"_shape, "skull-signet"_shape, "power-ring"_shape,
        "globe-ring"_shape}},
  };
}

}

// Common has no case of its own and falls to the default. A rarity added to the enumeration would
// also look common until it gets a case.
Gradient RarityGradient(EItemRarity rarity) {
  switch (rarity) {
    case EItemRarity::Rare: return Kit::RareRarity;
    case EItemRarity::Epic: return Kit::EpicRarity;
    case EItemRarity::Legendary: return Kit::LegendaryRarity;
    default: return Kit::CommonRarity;
  }
}

Common::Item::ItemRarityCell RarityCells() {
  Common::Item::ItemRarityCell settings;
  // Runs over the enumeration itself, so a new rarity gets a cell without a change here.
  for (const EItemRarity rarity : EnumValues<EItemRarity>()) {
    settings.Cells[rarity] = Kit::FrameSprite(RarityGradient(rarity));
  }
  return settings;
}

// Written out by hand, unlike the cells, so a new rarity needs an entry of its own.
Common::Item::ItemNameColorSettings ItemNameColors() {
  return {{{EItemRarity::Common, Rgb(0xdde3f2)},
           {EItemRarity::Rare, Rgb(0x74c4ff)},
           {EItemRarity::Epic, Rgb(0xd49cff)},
           {EItemRarity::Legendary, Rgb(0xffc857)}}};
}

Common::Item::ItemSpriteSetting ItemIcons() {
  Common::Item::ItemSpriteSetting settings;
  for (const auto& [slot, shapes] : ItemShapes()) {
    // Keeps the order of the table, so a sprite has the same index as its shape: for the head, 0
    // is the Spartan helmet and 5 the horned helm.
    for (const IconShape shape : shapes) settings.Storages[slot].Sprites.push_back(Kit::Icon(shape));
  }
  return settings;
}

// Shows the first shape of the slot's list in muted blue, so moving another shape to the front
// changes this picture too.
Sprite EmptySlotIcon(EEquipSlot slot) {
  return Kit::Icon(ItemShapes().At(slot).front(), {Rgb(0x8492f5), Rgb(0x6673d6)});
}

// A parameter without a case yields null, so callers must be ready for a missing picture.
Sprite ParamIcon(Common::Character::ECharacterParams param) {
  using enum Common::Character::ECharacterParams;
  switch (param) {
    case MaxHp: return Kit::Icon("hearts"_shape, Kit::RedIcon);
    case HpRegen: return Kit::Icon("health-normal"_shape, Kit::GreenIcon);
    case MaxResource: return Kit::Icon("round-potion"_shape, Kit::BlueIcon);
    case ResourceRegen: return Kit::Icon("cycle"_shape, Kit::PurpleIcon);
    case Damage: return Kit::Icon("gladius"_shape);
    case CritChance: return Kit::Icon("bullseye"_shape, Kit::GoldIcon);
    case Armor: return Kit::Icon("shield"_shape, Kit::BlueIcon);
    case DodgeChance: return Kit::Icon("feathered-wing"_shape);
    default: return nullptr;
  }
}

}
