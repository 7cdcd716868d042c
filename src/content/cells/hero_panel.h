#pragma once

#include <vector>

#include "progression/inventory/hero_info_view.h"

// The pieces of the hero information panel. Each fills the rectangle it is given, which should have the height named
// here, and returns its share of `HeroInfoParts`.

namespace Content {

inline constexpr int SkillSlots = 4;

inline constexpr float EquipSlotsHeight = 700;
inline constexpr float HeroStatsHeight = 240;
inline constexpr float HeroSkillsHeight = 336;
inline constexpr float ItemStatsHeight = 324;

/// Eight empty slots in two columns at the sides. The middle stays free for the hero, and lets the pointer through.
std::vector<Common::Slot::EquipSlotData> EquipSlots(SceneObject& area);
/// The eight parameters that items can raise, in two columns.
std::vector<Common::Inventory::InventoryStatsView*> HeroStats(SceneObject& area);
/// The four skills of the loadout, side by side in equal shares.
std::vector<Common::Skill::SkillInfoView*> HeroSkills(SceneObject& area);

/// For an item card: a line, with a name and a value, for each bonus that an item can have, over a foot of that
/// height left free at the bottom.
std::vector<Common::Inventory::InventoryStatsView*> ItemStats(SceneObject& area, float foot = 0);

}
