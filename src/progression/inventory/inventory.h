#pragma once

#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "progression/character/character_enums.h"
#include "progression/item/item_model.h"
#include "progression/skill/skill_enums.h"

namespace Common::Skill::inline Views {
class SkillInfoView;
}

namespace Common::Inventory {

inline namespace Views {
class HeroInfoView;
}

inline namespace Interfaces {

/// The items that the player owns but does not wear. Each event is raised after the change was saved.
struct IInventoryStorage : Interface {
  Event<const Item::ItemPtr&> OnItemAdd;
  Event<const Item::ItemPtr&> OnItemRemoved;
  /// The item that left and the one that took its place.
  Event<const Item::ItemPtr&, const Item::ItemPtr&> OnItemSwap;

  /// Best first: by rarity, then by level, then by age. Walk a copy when the walk changes the inventory.
  virtual const Item::ItemList& InventoryItems() const = 0;
  virtual void AddItem(Item::ItemPtr item) = 0;
  virtual void RemoveItem(Item::ItemPtr item) = 0;
  /// Ignored when the old item is not in the inventory.
  virtual void ChangeItem(Item::ItemPtr old, Item::ItemPtr newItem) = 0;
  virtual void ClearItems() = 0;
};

/// The inventory as its start-up step sees it.
struct IInventoryInitialize : Interface {
  virtual bool HasData() const = 0;
  virtual const Item::ItemDataList& Data() const = 0;
  /// Adopts the items rebuilt from `Data`, without sorting or saving.
  virtual void SetupDatas(Item::ItemList models) = 0;
};

struct IInventorySortedSetup : Interface {
  /// Adopts the items in this order, and saves.
  virtual void SetupSortedItems(Item::ItemList sorted) = 0;
};

struct IInventoryInitializeController : Interface {};

/// Fills the hero information panel, wherever it is shown.
struct IHeroInfoController : Interface {
  virtual void SetupItems(HeroInfoView& view) = 0;
  virtual void SetupStats(HeroInfoView& view, Character::ECharacterType characterType) = 0;
  virtual void SetupSkills(HeroInfoView& view, Character::ECharacterType characterType) = 0;
  /// Fills a skill cell or panel: icon, name, cell colour, stars, card progress and `SkillType`.
  virtual void SetupSkill(Skill::SkillInfoView& view, Skill::ESkillType skillType) = 0;
};

}

}
