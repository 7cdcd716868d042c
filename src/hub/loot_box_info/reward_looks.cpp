/*
 * Turns a reward or a loot box id into what the player sees. LookOf does the main work, treating
 * loot boxes apart from other rewards, and FillCell puts its result on a cell. Missing data leads
 * to null sprites, empty contents or an empty name instead of an error.
 */
#include "hub/loot_box_info/reward_looks.h"

#include <utility>

#include "platform/core/texts.h"

namespace Meta::LootBoxInfo::inline Controllers {

using Common::Reward::ERewardType;

RewardLooks::RewardLooks(const Common::Reward::RewardSettings& rewardSettings,
                         const Common::Item::LootBoxSettings& boxSettings,
                         const Common::DataProviders::ILootBoxDataProvider& boxes,
                         const Common::DataProviders::ILootBoxRewardDataProvider& contents,
                         Common::Info::ILootBoxInfoHandler& preview,
                         const Common::Localization::ILocalization& localization)
    : _rewardSettings(rewardSettings),
      _boxSettings(boxSettings),
      _boxes(boxes),
      _contents(contents),
      _preview(preview),
      _localization(localization) {}

RewardLook RewardLooks::LookOf(ERewardType type, int value) const {
  // The value 3 means an amount here, giving the count 3 and no action. For a loot box it means
  // box 3, giving the count 1 and an action that previews that box.
  if (type != ERewardType::LootBox) {
    const auto* sprites = _rewardSettings.ResourceData(type);
    return {sprites ? sprites->Bg : nullptr, sprites ? sprites->Icon : nullptr, value, nullptr};
  }
  const Common::Item::BoxResourceData sprites = BoxSprites(value);
  const Common::Reward::RewardTable* table = _contents.LootBoxRewards(value);
  const auto contents = table ? Common::Reward::MakeRewards(*table) : Common::Reward::RewardList{};
  // The contents and the id are copied for a later tap, but `this` is a bare pointer, so this
  // object must outlive the action.
  return {sprites.Bg, sprites.IconClosed, 1, [this, contents, value] { _preview.ShowLootBoxData(contents, value); }};
}

void RewardLooks::FillCell(Common::Item::ItemView& cell, ERewardType type, int value, Action onTap) const {
  const RewardLook look = LookOf(type, value);
  cell.Object().SetName(EnumName(type));
  cell.SetupBackground(look.Bg);
  cell.SetupIcon(look.Icon);
  cell.SetupText(look.Count);
  // A cell that is filled again would otherwise keep the former reward's action beside the new
  // one.
  cell.RemoveButtonListeners();
  // The preview wins over `onTap`. If both are empty, the cell gets no listener.
  if (Action tap = look.ShowContents ? look.ShowContents : std::move(onTap)) cell.OnButtonClick.AddListener(tap);
}

Common::Item::BoxResourceData RewardLooks::BoxSprites(int lootBox) const {
  const auto* box = _boxes.GetLootBoxData(lootBox);
  // The id leads to the box, and its type to the sprites; a miss at either step gives blank ones.
  const auto* sprites = box ? _boxSettings.GetBoxResourceData(box->LootBoxType) : nullptr;
  return sprites ? *sprites : Common::Item::BoxResourceData{};
}

std::string RewardLooks::BoxName(int lootBox) const {
  const auto* box = _boxes.GetLootBoxData(lootBox);
  return box ? _localization.Get(Format("LootBox/{0}", box->LocalizationId)) : "";
}

}
