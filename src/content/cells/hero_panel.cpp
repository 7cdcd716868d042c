/*
 * Builds the pieces of the hero panel and the bonus lines of an item card. Each public function
 * fills the area it is given and returns the slots or views it made, in a fixed order, for the
 * caller to gather. The scene owns the objects, and the vectors only point at them or describe
 * them. Nothing here sets a hero's or an item's values.
 */
#include "content/cells/hero_panel.h"

#include "content/cells/item_cell.h"
#include "content/cells/skill_cell.h"
#include "content/icons/item_icons.h"
#include "content/kit/elements.h"

namespace Content {

using Common::Character::ECharacterParams;
using Common::Inventory::InventoryStatsParts;
using Common::Inventory::InventoryStatsView;
using Common::Slot::EEquipSlot;

namespace {

// Takes the number of the rarity as a count of bonuses, so a change in the order of the rarities
// changes how many lines ItemStats builds.
constexpr int MostItemBonuses = static_cast<int>(Common::Item::EItemRarity::Legendary);
constexpr float StatLineGap = 8;

// Dresses an ordinary ItemCell as an empty slot. The placeholder icon has its own tint and the
// same inset on all sides, hence the positive and the negative vector, and the button does not
// react until something enables it.
Common::Slot::EquipSlotData EmptyEquipSlot(SceneObject& column, EEquipSlot slot, std::string name) {
  Common::Item::ItemView& cell = column.Instantiate(ItemCell);
  cell.Object().SetName(std::move(name));
  cell.SetupBackground(Kit::SocketSprite());
  cell.SetupIcon(EmptySlotIcon(slot));
  cell.SetupIconColor(Common::Item::PlaceholderIconColor);
  cell.SetupIconSize(Vector2(Common::Item::PlaceholderIconInset), Vector2(-Common::Item::PlaceholderIconInset));
  cell.SetupButtonInteractable(false);
  return {slot, cell};
}

// The view's parts ask for a text for the value too. Here a single text serves the line, so the
// second label is made but hidden.
InventoryStatsView& HeroStatLine(SceneObject& column, ECharacterParams param) {
  const auto line = Kit::Picture(column, EnumName(param), Kit::WellSprite(20));
  Kit::Picture(line, "Icon", ParamIcon(param)).Size(46).Left(12);
  Text& text = Kit::Label(line, "Text", "", 32).Fill({68, 0, 12, 0}).AlignLeft();
  return line.Object().Add<InventoryStatsView>(InventoryStatsParts{param, text, Kit::Label(line, "Value").Hidden()});
}

}

std::vector<Common::Slot::EquipSlotData> EquipSlots(SceneObject& area) {
  using enum EEquipSlot;
  // Both anchors lie on the same edge, so the inset alone gives the column its width: -160 pushes
  // its inner side 160 towards the middle.
  const auto left = Kit::Column(area, "Armour").Between({0, 0}, {0, 1}, {0, 0, -ItemCellSize, 0});
  const auto right = Kit::Column(area, "Arms").Between({1, 0}, {1, 1}, {-ItemCellSize, 0, 0, 0});

  std::vector<Common::Slot::EquipSlotData> slots;
  for (const EEquipSlot slot : {Head, Body, Legs, Amulet}) slots.push_back(EmptyEquipSlot(left, slot, EnumName(slot)));
  for (const EEquipSlot slot : {Weapon, Shield, Ring}) slots.push_back(EmptyEquipSlot(right, slot, EnumName(slot)));
  // A second cell of the same slot kind. It gets a name of its own, because EnumName would call
  // both of them the same.
  slots.push_back(EmptyEquipSlot(right, Ring, "SecondRing"));
  return slots;
}

// The four lines of the defence column come first in the result, then the four of offence.
std::vector<InventoryStatsView*> HeroStats(SceneObject& area) {
  using enum ECharacterParams;
  const auto columns = Kit::Row(area, "Stats", StatLineGap).Sharing();
  const auto defence = Kit::Column(columns, "Defence", StatLineGap).Sharing();
  const auto offence = Kit::Column(columns, "Offence", StatLineGap).Sharing();

  std::vector<InventoryStatsView*> lines;
  for (const auto param : {MaxHp, HpRegen, Armor, DodgeChance}) lines.push_back(&HeroStatLine(defence, param));
  for (const auto param : {Damage, CritChance, MaxResource, ResourceRegen}) {
    lines.push_back(&HeroStatLine(offence, param));
  }
  return lines;
}

std::vector<Common::Skill::SkillInfoView*> HeroSkills(SceneObject& area) {
  const auto row = Kit::Row(area, "Loadout", 8).Sharing();
  std::vector<Common::Skill::SkillInfoView*> cells;
  for (int slot = 0; slot < SkillSlots; ++slot) {
    // The cell's place in the vector is also its object's name, from "0" to "3".
    cells.push_back(&row.Object().Instantiate(NamedSkillCell));
    cells.back()->Object().SetName(std::to_string(slot));
  }
  return cells;
}

std::vector<InventoryStatsView*> ItemStats(SceneObject& area, float foot) {
  constexpr float Sides = 36, Ends = 18;
  const auto well = Kit::Picture(area, "Bonuses", Kit::WellSprite());
  // The foot is added to the lower padding, so the well keeps its full height and only the lines
  // move up. At a height of 324 with no foot, 324 - 2 * 18 = 288 is shared among them.
  const auto column = Kit::Column(well, "Lines", 0).Padded({Sides, Ends, Sides, Ends + foot}).Sharing();
  std::vector<InventoryStatsView*> lines;
  for (int i = 0; i < MostItemBonuses; ++i) {
    const auto line = Kit::Area(column, std::to_string(i));
    Text& name = Kit::Label(line, "Text").Between({0, 0}, {0.7f, 1}).AlignLeft();
    Text& value = Kit::Label(line, "Value", "", 44).Between({0.7f, 0}, {1, 1}).AlignRight().Tint(Kit::TextGreen);
    // A line stands for a bonus by its position and not for a fixed parameter, so the parameter is
    // left at its default value.
    lines.push_back(&line.Object().Add<InventoryStatsView>(InventoryStatsParts{{}, name, value}));
  }
  return lines;
}

}
