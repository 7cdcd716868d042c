#pragma once

#include "platform/core/event.h"
#include "platform/core/interface.h"
#include "progression/character/character_enums.h"
#include "progression/item/item_model.h"
#include "progression/reward/reward_data.h"
#include "progression/skill/skill_enums.h"
#include "progression/slot/slot_enums.h"

namespace Meta::Inventory::inline Interfaces {
struct ISlotController;
}

/// Hubs through which a tapped cell asks whichever windows the scene has to open.
namespace Common::Info::inline Interfaces {

struct IItemInfoHandler : Interface {
  Event<> OnItemInfoClose;
  Event<const Item::ItemPtr&, Slot::EEquipAction> OnShowItem;
  Event<Meta::Inventory::ISlotController&, Slot::EEquipAction> OnShowItemSlot;

  virtual void ShowItemInfo(Item::ItemPtr model, Slot::EEquipAction equipAction) = 0;
  virtual void ShowItemInfo(Meta::Inventory::ISlotController& slotController, Slot::EEquipAction equipAction) = 0;
  virtual void ClosePanel() = 0;
};

struct ILootBoxInfoHandler : Interface {
  /// A box's contents and its id.
  Event<const Reward::RewardList&, int> OnShowLootBoxData;

  virtual void ShowLootBoxData(const Reward::RewardList& rewards, int lootBox) = 0;
};

/// Asks for the pop-up that names a reward kind.
struct IPopupHandler : Interface {
  Event<Reward::ERewardType> OnShowPopup;

  virtual void ShowPopup(Reward::ERewardType type) = 0;
};

struct ISkillInfoHandler : Interface {
  Event<Skill::ESkillType> OnShowSkillInfo;
  Event<Skill::ESkillType, int, Character::ECharacterType> OnShowSkillSetup;

  virtual void SetSkillInfo(Skill::ESkillType current) = 0;
  /// Shows the skill with the offer to put it into that slot of that hero.
  virtual void SetSkillInfo(Skill::ESkillType selected, int slot, Character::ECharacterType characterType) = 0;
};

}
