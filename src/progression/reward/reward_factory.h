/*
 * Declares the factory that reward code calls through IRewardFactory to put cells into a
 * container. It keeps no list of the cells it makes; they are handed to the view storage, which
 * sorts and destroys them. Its other members are looks to draw with and handlers that the cells'
 * click listeners call later.
 */
#pragma once

#include "frame/localization/localization.h"
#include "progression/info/info.h"
#include "progression/item/item.h"
#include "progression/reward/reward.h"
#include "progression/reward/reward_looks.h"
#include "progression/reward/reward_settings.h"
#include "progression/skill/skill_settings.h"

namespace Common::Reward::inline Controllers {

/// Makes the cells of all reward kinds.
class RewardFactory final : public IRewardFactory {
 public:
  // Everything is kept by reference, so the arguments must outlive the factory. The factory in
  // turn must outlive the cells' listeners, which call back through it.
  RewardFactory(const Template<Item::ItemView>& cell, IRewardViewStorage& views, const RewardSettings& looks,
                const Item::ItemRarityCell& rarityCells, Item::IItemGeneratorController& generator,
                Info::IItemInfoHandler& itemInfo, Info::ILootBoxInfoHandler& boxInfo,
                Info::ISkillInfoHandler& skillInfo, Info::IPopupHandler& popup, const RewardLooks& boxLooks,
                const Template<SkillRewardView>& skillCell, const Skill::SkillsIconsSettings& skillIcons,
                const Skill::SkillCellIconsSettings& skillColors, Localization::ILocalization& texts);

  Item::ItemView& CreateReward(const RewardData& data, bool isOverride, SceneObject& container) override;
  void CreateItem(const Item::ItemPtr& itemModel, SceneObject& container) override;
  // Generates an item of this rarity, shows it through the other overload and returns it, so that
  // the caller can go on to use the same item.
  Item::ItemPtr CreateItem(Item::EItemRarity itemRarity, SceneObject& container) override;
  Item::ItemView& CreateLootBox(const RewardData& data, SceneObject& container, RewardList contents) override;
  SkillRewardView& CreateSkillView(Skill::ESkillRarity rarity, Skill::ESkillType skillType,
                                   SceneObject& container) override;

  // Static, as the answer depends on the rarity alone.
  static ERewardType GetRewardTypeByRarity(Item::EItemRarity rarity);

 private:
  // The common first step for every cell except skill cards; the caller adds text and listener to
  // the cell it returns.
  Item::ItemView& AddCell(ERewardType type, const Item::ResourceData& look, SceneObject& container);

  const Template<Item::ItemView>& _cell;
  IRewardViewStorage& _views;
  const RewardSettings& _looks;
  const Item::ItemRarityCell& _rarityCells;
  Item::IItemGeneratorController& _generator;
  Info::IItemInfoHandler& _itemInfo;
  Info::ILootBoxInfoHandler& _boxInfo;
  Info::ISkillInfoHandler& _skillInfo;
  Info::IPopupHandler& _popup;
  // Supplies loot box sprites only; the looks of other kinds come from `_looks`.
  const RewardLooks& _boxLooks;
  const Template<SkillRewardView>& _skillCell;
  const Skill::SkillsIconsSettings& _skillIcons;
  const Skill::SkillCellIconsSettings& _skillColors;
  Localization::ILocalization& _texts;
};

}
