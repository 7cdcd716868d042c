/*
 * Builds the cells that show rewards. Plain rewards, items and loot boxes share one path, AddCell,
 * which instantiates the common template in the container, sets kind and look, and registers the
 * cell with the view storage. Skill cards have a template of their own but are registered in the
 * same storage. Whatever the kind, the cell also gets a click listener that asks a pop-up or info
 * handler to show the details.
 */
#include "progression/reward/reward_factory.h"

#include <utility>

#include "platform/scene/scene_object.h"
#include "progression/item/item_cells.h"
#include "progression/reward/skill_reward_view.h"

namespace Common::Reward::inline Controllers {

RewardFactory::RewardFactory(const Template<Item::ItemView>& cell, IRewardViewStorage& views,
                             const RewardSettings& looks, const Item::ItemRarityCell& rarityCells,
                             Item::IItemGeneratorController& generator, Info::IItemInfoHandler& itemInfo,
                             Info::ILootBoxInfoHandler& boxInfo, Info::ISkillInfoHandler& skillInfo,
                             Info::IPopupHandler& popup, const RewardLooks& boxLooks,
                             const Template<SkillRewardView>& skillCell, const Skill::SkillsIconsSettings& skillIcons,
                             const Skill::SkillCellIconsSettings& skillColors, Localization::ILocalization& texts)
    : _cell(cell),
      _views(views),
      _looks(looks),
      _rarityCells(rarityCells),
      _generator(generator),
      _itemInfo(itemInfo),
      _boxInfo(boxInfo),
      _skillInfo(skillInfo),
      _popup(popup),
      _boxLooks(boxLooks),
      _skillCell(skillCell),
      _skillIcons(skillIcons),
      _skillColors(skillColors),
      _texts(texts) {}

Item::ItemView& RewardFactory::CreateReward(const RewardData& data, bool isOverride, SceneObject& container) {
  // The entry's own sprites are used in two cases: when the caller asks for the override, and when
  // the settings hold no look for this kind.
  const Item::ResourceData* configured = isOverride ? nullptr : _looks.ResourceData(data.RewardType);
  Item::ItemView& cell =
      AddCell(data.RewardType, configured ? *configured : Item::ResourceData{data.Bg, data.Icon}, container);
  cell.SetupText(data.Count);
  // The listener takes a copy of the kind, because `data` is only a reference and may be gone by
  // the time of the click.
  cell.OnButtonClick.AddListener([this, type = data.RewardType] { _popup.ShowPopup(type); });
  return cell;
}

// Needs a model with item data, since the rarity is read from it without a check. The cell is
// added with an empty look before ShowItem receives it.
void RewardFactory::CreateItem(const Item::ItemPtr& itemModel, SceneObject& container) {
  Item::ItemView& cell = AddCell(GetRewardTypeByRarity(itemModel->ItemData->Rarity), {}, container);
  Item::ShowItem(cell, *itemModel, _rarityCells, _texts);
  cell.ItemModel = itemModel;
  cell.OnButtonClick.AddListener([this, itemModel] { _itemInfo.ShowItemInfo(itemModel, Slot::EEquipAction::Info); });
}

Item::ItemPtr RewardFactory::CreateItem(Item::EItemRarity itemRarity, SceneObject& container) {
  Item::ItemPtr item = _generator.GenerateItem(itemRarity);
  // When the generator yields no item, no cell is made and the caller gets null.
  if (item) CreateItem(item, container);
  return item;
}

// Count is the box id here: an entry with Count 7 means box 7, not seven boxes. That is why no
// amount is written on the cell. The listener keeps the list of contents, whose entries stay
// shared, so later changes to their amounts show in the preview.
Item::ItemView& RewardFactory::CreateLootBox(const RewardData& data, SceneObject& container, RewardList contents) {
  const int id = data.Count;
  const Item::BoxResourceData look = _boxLooks.BoxSprites(id);
  Item::ItemView& cell = AddCell(ERewardType::LootBox, {look.Bg, look.IconClosed}, container);
  cell.OnButtonClick.AddListener(
      [this, id, contents = std::move(contents)] { _boxInfo.ShowLootBoxData(contents, id); });
  return cell;
}

// The rarity decides only the background colour; name, icon and the info shown on a click follow
// from the skill type.
SkillRewardView& RewardFactory::CreateSkillView(Skill::ESkillRarity rarity, Skill::ESkillType skillType,
                                                SceneObject& container) {
  SkillRewardView& cell = container.Instantiate(_skillCell);
  cell.Object().SetName(EnumName(skillType));
  cell.SetupIcon(_skillIcons.GetSkillIcon(skillType));
  cell.SetupBackgroundColor(_skillColors.GetCellByRarity(rarity));
  cell.OnButtonClick.AddListener([this, skillType] { _skillInfo.SetSkillInfo(skillType); });
  _views.AddView(cell, container);
  return cell;
}

// Any rarity without a case of its own, Common included, counts as a common item.
ERewardType RewardFactory::GetRewardTypeByRarity(Item::EItemRarity rarity) {
  switch (rarity) {
    case Item::EItemRarity::Rare: return ERewardType::ItemRare;
    case Item::EItemRarity::Epic: return ERewardType::ItemEpic;
    case Item::EItemRarity::Legendary: return ERewardType::ItemLegendary;
    default: return ERewardType::ItemCommon;
  }
}

// The kind is set on the cell because SortViews orders by it, and the cell is registered because
// ClearViews destroys only the cells that the storage knows.
Item::ItemView& RewardFactory::AddCell(ERewardType type, const Item::ResourceData& look, SceneObject& container) {
  Item::ItemView& cell = container.Instantiate(_cell);
  cell.Object().SetName(EnumName(type));
  cell.SetRewardType(type);
  cell.SetupBackground(look.Bg);
  cell.SetupIcon(look.Icon);
  _views.AddView(cell, container);
  return cell;
}

}
