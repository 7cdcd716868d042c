#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "progression/character/character_enums.h"
#include "progression/skill/skill_info_view.h"
#include "progression/slot/equip_slot_data.h"

namespace Meta::Inventory::inline Views {
class ToggleView;
}

namespace Common::Inventory::inline Views {

struct InventoryStatsParts {
  Character::ECharacterParams Param;
  /// A hero panel writes the whole line here, an item card only the name.
  Platform::Text& Text;
  Platform::Text& TextValue;
};

/// One line of parameters, of a hero or of an item.
class InventoryStatsView final : public View<InventoryStatsParts> {
 public:
  using View::View;
};

/// Each screen builds the parts it shows: only the inventory has the grid, the two panels and their toggles.
struct HeroInfoParts {
  Text& HeroName;
  std::vector<Slot::EquipSlotData> EquipSlotDatas{};
  std::vector<Skill::SkillInfoView*> SkillInfoViews{};
  std::vector<InventoryStatsView*> InventoryStatsViews{};
  /// The parent of the inventory's cells.
  SceneObject* SlotsTransform = nullptr;
  SceneObject* SkillsPanel = nullptr;
  SceneObject* InventoryPanel = nullptr;
  std::vector<Meta::Inventory::ToggleView*> ToggleViews{};
};

/// The hero information panel: name, equipment, parameters and skills.
class HeroInfoView final : public View<HeroInfoParts> {
 public:
  using View::View;
};

}
