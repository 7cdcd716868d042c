/*
 * Builds the tables of pictures for currencies, rewards and loot boxes. The currency table is the
 * base: the reward table looks up its coins, energy, tickets and rarity fragments there, so a
 * changed currency icon changes the reward as well. Behind each picture lies a frame whose colours
 * give the rarity or, where that is open, a colour of its own.
 */
#include "content/icons/reward_icons.h"

#include "content/kit/sprites.h"

namespace Content {

using Common::Currency::ECurrencyType;

namespace {

/// Behind a reward whose rarity is left to chance.
constexpr Gradient ChanceRarity{Rgb(0x3cc9b0), Rgb(0x15736f)};
// Sets the small box apart from the medium one, which has the same shapes.
constexpr Gradient WoodIcon{Rgb(0xf0bb82), Rgb(0xb06a35)};
// Does the same for the biggest box, which shares its shapes with the big one.
constexpr Gradient EmberIcon{Rgb(0xffe27a), Rgb(0xf0402c)};

// Takes the icon by value, so a caller can pass the same sprite to many entries and keep its own
// copy.
Common::Item::ResourceData RewardLook(Gradient ground, Sprite icon) {
  return {Kit::FrameSprite(ground), std::move(icon)};
}

// The shape is the same for all fragments, and only the fill tells them apart.
Sprite FragmentIcon(Gradient fill) { return Kit::Icon("crystal-growth"_shape, fill); }

// Both pictures get the same fill, so the box keeps its colour when it opens. The two shapes have
// the same type, so swapping them would compile unnoticed.
Common::Item::BoxResourceData BoxLook(Gradient ground, Gradient fill, IconShape closed, IconShape opened) {
  return {Kit::FrameSprite(ground), Kit::Icon(closed, fill), Kit::Icon(opened, fill)};
}

}

Common::Currency::CurrencyIconsSettings CurrencyIcons() {
  using enum ECurrencyType;
  return {{
      {Soft, Kit::Icon("two-coins"_shape, Kit::GoldIcon)},
      {Hard, Kit::Icon("cut-diamond"_shape, Kit::BlueIcon)},
      {Exp, Kit::Icon("round-star"_shape, Kit::BlueIcon)},
      {Energy, Kit::Icon("electric"_shape, Kit::GreenIcon)},
      {Stage, Kit::Icon("flying-flag"_shape, Kit::RedIcon)},
      {Level, Kit::Icon("upgrade"_shape, Kit::BlueIcon)},
      {Item, Kit::Icon("swords-emblem"_shape)},
      {CommonFragment, FragmentIcon(Kit::SilverIcon)},
      {RareFragment, FragmentIcon(Kit::BlueIcon)},
      {EpicFragment, FragmentIcon(Kit::PurpleIcon)},
      {LegendaryFragment, FragmentIcon(Kit::GoldIcon)},
      {Ticket, Kit::Icon("ticket"_shape, Kit::RedIcon)},
  }};
}

// Builds the whole table to read one entry. Code that needs many icons does better to keep the
// result of CurrencyIcons.
Sprite CurrencyIcon(ECurrencyType currency) { return CurrencyIcons().CurrencyIcon(currency); }

// Soft, Item and other names exist in both enumerations, so only the reward types are opened by
// using enum, and currencies are written in full.
Common::Reward::RewardSettings RewardIcons() {
  using enum Common::Reward::ERewardType;
  // One sprite serves all five item rewards, which differ only in the ground behind it.
  const Sprite item = CurrencyIcon(ECurrencyType::Item);
  // For character skills and skills of a known rarity; the plain Skill reward shows a random card
  // instead.
  const Sprite cards = Kit::Icon("spell-book"_shape);
  return {{
      {LootBox, RewardLook(Kit::LegendaryRarity, Kit::Icon("chest"_shape, Kit::GoldIcon))},
      {Soft, RewardLook(Kit::CommonRarity, CurrencyIcon(ECurrencyType::Soft))},
      {Hard, RewardLook(Kit::RareRarity, CurrencyIcon(ECurrencyType::Hard))},
      {Exp, RewardLook(Kit::CommonRarity, CurrencyIcon(ECurrencyType::Exp))},
      {Energy, RewardLook(Kit::CommonRarity, CurrencyIcon(ECurrencyType::Energy))},
      {ItemLegendary, RewardLook(Kit::LegendaryRarity, item)},
      {ItemEpic, RewardLook(Kit::EpicRarity, item)},
      {ItemRare, RewardLook(Kit::RareRarity, item)},
      {ItemCommon, RewardLook(Kit::CommonRarity, item)},
      {Item, RewardLook(ChanceRarity, item)},
      {FragmentLegendary, RewardLook(Kit::LegendaryRarity, CurrencyIcon(ECurrencyType::LegendaryFragment))},
      {FragmentEpic, RewardLook(Kit::EpicRarity, CurrencyIcon(ECurrencyType::EpicFragment))},
      {FragmentRare, RewardLook(Kit::RareRarity, CurrencyIcon(ECurrencyType::RareFragment))},
      {FragmentCommon, RewardLook(Kit::CommonRarity, CurrencyIcon(ECurrencyType::CommonFragment))},
      {Fragment, RewardLook(ChanceRarity, FragmentIcon(Kit::SilverIcon))},
      {Ticket, RewardLook(Kit::RareRarity, CurrencyIcon(ECurrencyType::Ticket))},
      {Skill, RewardLook(ChanceRarity, Kit::Icon("card-random"_shape))},
      {CharacterSkill, RewardLook(ChanceRarity, cards)},
      {SkillCommon, RewardLook(Kit::CommonRarity, cards)},
      {SkillRare, RewardLook(Kit::RareRarity, cards)},
      {SkillEpic, RewardLook(Kit::EpicRarity, cards)},
  }};
}

// The ground climbs through the four rarities with the size of the box, from common for Small to
// legendary for Biggest.
Common::Item::LootBoxSettings LootBoxIcons() {
  using enum Common::Reward::ELootBoxType;
  return {{
      {Small, BoxLook(Kit::CommonRarity, WoodIcon, "chest"_shape, "open-chest"_shape)},
      {Medium, BoxLook(Kit::RareRarity, Kit::SilverIcon, "chest"_shape, "open-chest"_shape)},
      {Big, BoxLook(Kit::EpicRarity, Kit::GoldIcon, "locked-chest"_shape, "open-treasure-chest"_shape)},
      {Biggest, BoxLook(Kit::LegendaryRarity, EmberIcon, "locked-chest"_shape, "open-treasure-chest"_shape)},
  }};
}

}
