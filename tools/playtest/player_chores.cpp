/*
 * Does what a player does between battles: claims, buys, equips, crafts and chooses skills. Each
 * public chore returns to the main menu first, and most look into the game's storages before
 * tapping, to leave early when there is nothing to do. The taps go mainly through Press, which
 * fails if its target takes none in time.
 */
#include "frame/data_providers/item_data.h"
#include "frame/data_providers/shop_data.h"
#include "frame/data_providers/skill_data.h"
#include "hub/equipment/craft/craft.h"
#include "playtest/player.h"
#include "progression/character/character.h"
#include "progression/inventory/inventory.h"
#include "progression/skill/skill.h"
#include "progression/skill/skill_info_view.h"
#include "progression/task/task.h"

namespace Playtest {

using Common::Currency::ECurrencyType;
using Common::Skill::ESkillType;

void Player::ClaimTasks() {
  ReturnToMainMenu();
  if (!_driver.Get<Common::Task::ITaskStorage>().IsAllComplete()) return;
  if (_driver.Get<Common::Task::ITaskRewardsStorage>().IsRewardClaimed()) return;
  Press("MainMenu/Task");
  // The period can end on the way there.
  _driver.Wait(1);
  // Tried and not pressed: a claim that has lapsed by now is no failure.
  _driver.TryTap("Task/ClaimButton");
}

void Player::BuyBox() {
  ReturnToMainMenu();
  const auto& shelf = _driver.Get<Common::DataProviders::ILootBoxShopDataProvider>().LootBoxShopDatas();
  std::optional<std::size_t> dearest;
  for (std::size_t box = 0; box < shelf.size(); ++box) {
    const int cost = shelf[box].Cost;
    // With 50 gems and costs of 10, 40 and 80 this ends at index 1. Among equal costs the first
    // stays. The index also names the box in the shop's path.
    if (cost <= Amount(ECurrencyType::Hard) && (!dearest || cost > shelf[*dearest].Cost)) dearest = box;
  }
  if (!dearest) return;
  OpenTab("Shop");
  Press(Format("Shop/LootBox/{0}", *dearest));
  Press("ShopLootBoxInfo/BuyButton");
  Press("Reward/ClaimButton");
}

void Player::Equip() {
  ReturnToMainMenu();
  if (_driver.Get<Common::Inventory::IInventoryStorage>().InventoryItems().empty()) return;
  OpenTab("Inventory");
  Press("Inventory/AutoEquipButton");
}

void Player::WreckAndCraft() {
  ReturnToMainMenu();
  OpenTab("Craft");
  const auto& spare = _driver.Get<Common::Inventory::IInventoryStorage>().InventoryItems();
  // The count is taken once, before the list shrinks. Cell 0 is pressed each time, which relies on
  // the next item moving up into it.
  for (std::size_t left = spare.size(); left > 0; --left) {
    Press("Craft/Grid/0");
    Press("ItemInfo/SellButton");
  }

  using enum ECurrencyType;
  const auto& prices = _driver.Get<Common::DataProviders::ICraftItemPriceDataProvider>();
  while (true) {
    std::vector<ECurrencyType> fragments;
    for (const ECurrencyType kind : {LegendaryFragment, EpicFragment, RareFragment, CommonFragment}) {
      // Best kinds go in first, so the cut below drops the poorest. If an item took 3, then 1
      // legendary and 5 rare would give one legendary and three rare, cut to one and two.
      fragments.insert(fragments.end(), std::clamp(Amount(kind), 0, Meta::Craft::FragmentsPerItem), kind);
    }
    if (std::ssize(fragments) < Meta::Craft::FragmentsPerItem) return;
    fragments.resize(Meta::Craft::FragmentsPerItem);
    int price = 0;
    for (const ECurrencyType fragment : fragments) price += prices.GetCraftPrice(fragment);
    // Fragments and gold are read anew each round, so the loop ends when either falls short.
    if (price > Amount(Soft)) return;
    Craft(fragments);
  }
}

void Player::Craft(const std::vector<ECurrencyType>& fragments) {
  for (const ECurrencyType fragment : fragments) Press(Format("Craft/Stock/{0}", fragment));
  Press("Craft/PriceObject");
}

void Player::ChooseSkills() {
  ReturnToMainMenu();
  const auto& progress = _driver.Get<Common::Skill::ISkillsProgressStorage>();
  const auto& rarities = _driver.Get<Common::DataProviders::ISkillProgressDataProvider>();
  // A skill at level 0 counts as 0. Otherwise level and rarity add up: level 3 with rarity 1 makes
  // 4 and beats level 1 with rarity 2, which makes 3.
  const auto strength = [&](ESkillType skill) {
    const int level = progress.SkillLvl(skill);
    return level > 0 ? level + static_cast<int>(rarities.GetSkillRarity(skill)) : 0;
  };

  const auto hero = _driver.Get<Common::Character::ICharacterDataStorage>().SelectedCharacter();
  const auto& loadouts = _driver.Get<Common::Character::ICharacterSkillDataStorage>();
  for (const auto& [slot, alternatives] : loadouts.GetSkillSelector(hero)) {
    const ESkillType best = std::ranges::max(alternatives, {}, strength);
    // A tie keeps the present skill and saves the taps.
    if (strength(best) <= strength(loadouts.GetCharacterSkills(hero).at(slot))) continue;
    OpenTab("Characters");
    Press(Format("Characters/Selectors/{0}/Button", slot));
    for (std::size_t option = 0; option < alternatives.size(); ++option) {
      const std::string cell = Format("Characters/Options/{0}", option);
      // The cell is known by the skill it shows, so the order of the cells need not match that of
      // the alternatives.
      if (_driver.Find(cell).Get<Common::Skill::SkillInfoView>()->SkillType == best) Press(cell);
    }
    Press("SkillInfo/SelectButton");
  }
}

}
