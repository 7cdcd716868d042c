#pragma once

#include "progression/info/info.h"

namespace Common::Info::inline Controllers {

/// Relays requests for an item card, and the news that one has closed.
class ItemInfoHandler final : public IItemInfoHandler {
 public:
  void ShowItemInfo(Item::ItemPtr model, Slot::EEquipAction equipAction) override {
    OnShowItem.Raise(model, equipAction);
  }
  void ShowItemInfo(Meta::Inventory::ISlotController& slotController, Slot::EEquipAction equipAction) override {
    OnShowItemSlot.Raise(slotController, equipAction);
  }
  void ClosePanel() override { OnItemInfoClose.Raise(); }
};

/// Relays requests for the preview of a loot box.
class LootBoxInfoHandler final : public ILootBoxInfoHandler {
 public:
  void ShowLootBoxData(const Reward::RewardList& rewards, int lootBox) override {
    OnShowLootBoxData.Raise(rewards, lootBox);
  }
};

/// Relays requests for the name of a reward kind.
class PopupHandler final : public IPopupHandler {
 public:
  void ShowPopup(Reward::ERewardType type) override { OnShowPopup.Raise(type); }
};

/// Relays requests for a skill's panel.
class SkillInfoHandler final : public ISkillInfoHandler {
 public:
  void SetSkillInfo(Skill::ESkillType current) override { OnShowSkillInfo.Raise(current); }
  void SetSkillInfo(Skill::ESkillType selected, int slot, Character::ECharacterType characterType) override {
    OnShowSkillSetup.Raise(selected, slot, characterType);
  }
};

}
