/*
 * Turns a reward kind and a value into sprites, a count and, for loot boxes, a preview action.
 * LookOf does the lookup, and FillCell applies its result to an existing cell. Box pictures and
 * names both start from the box's data, found by its id.
 */
#include "progression/reward/reward_looks.h"

#include <utility>

#include "platform/core/texts.h"

namespace Common::Reward::inline Controllers {

RewardLooks::RewardLooks(const RewardSettings& rewardSettings, const Item::LootBoxSettings& boxSettings,
                         const DataProviders::ILootBoxDataProvider& boxes,
                         const DataProviders::ILootBoxRewardDataProvider& contents, Info::ILootBoxInfoHandler& preview,
                         const Localization::ILocalization& localization)
    : _rewardSettings(rewardSettings),
      _boxSettings(boxSettings),
      _boxes(boxes),
      _contents(contents),
      _preview(preview),
      _localization(localization) {}

RewardLook RewardLooks::LookOf(ERewardType type, int value) const {
  if (type != ERewardType::LootBox) {
    const auto* sprites = _rewardSettings.ResourceData(type);
    return {sprites ? sprites->Bg : nullptr, sprites ? sprites->Icon : nullptr, value, nullptr};
  }
  const Item::BoxResourceData sprites = BoxSprites(value);
  const RewardTable* table = _contents.LootBoxRewards(value);
  // The contents are copied into new entries now, so the preview shows them as they were when the
  // look was made. A box without a table previews an empty list.
  const auto contents = table ? MakeRewards(*table) : RewardList{};
  // The count is 1 because `value` is the id: box 7 shows as one box. The action calls through
  // this object, which must still exist when it runs.
  return {sprites.Bg, sprites.IconClosed, 1, [this, contents, value] { _preview.ShowLootBoxData(contents, value); }};
}

void RewardLooks::FillCell(Item::ItemView& cell, ERewardType type, int value, Action onTap) const {
  const RewardLook look = LookOf(type, value);
  cell.Object().SetName(EnumName(type));
  cell.SetupBackground(look.Bg);
  cell.SetupIcon(look.Icon);
  cell.SetupText(look.Count);
  // A cell may be filled again and again; without this, old taps would pile up on it.
  cell.RemoveButtonListeners();
  // `onTap` is ignored for a loot box, and an empty action adds no listener.
  if (Action tap = look.ShowContents ? look.ShowContents : std::move(onTap)) cell.OnButtonClick.AddListener(tap);
}

// Goes from id to box type to sprites, and a miss at either step gives blank sprites.
Item::BoxResourceData RewardLooks::BoxSprites(int lootBox) const {
  const auto* box = _boxes.GetLootBoxData(lootBox);
  const auto* sprites = box ? _boxSettings.GetBoxResourceData(box->LootBoxType) : nullptr;
  return sprites ? *sprites : Item::BoxResourceData{};
}

std::string RewardLooks::BoxName(int lootBox) const {
  const auto* box = _boxes.GetLootBoxData(lootBox);
  return box ? _localization.Get(Format(Common::DataProviders::LootBoxLocalization, box->LocalizationId)) : "";
}

}
