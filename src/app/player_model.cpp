#include "app/player_model.h"

#include "content/cells/item_cell.h"
#include "content/cells/skill_cell.h"
#include "content/characters/characters.h"
#include "content/icons/item_icons.h"
#include "content/icons/reward_icons.h"
#include "content/icons/skill_icons.h"
#include "hub/equipment/craft/craft_installers.h"
#include "progression/character/character_installer.h"
#include "progression/info/info_installer.h"
#include "progression/inventory/inventory_installer.h"
#include "progression/item/item_installer.h"
#include "progression/reward/reward_installer.h"
#include "progression/shop/shop_installer.h"
#include "progression/skill/skill_installer.h"
#include "progression/task/task_installer.h"

namespace App {

void InstallPlayerModel(Container& root) {
  root.Install(Common::Item::ItemInstaller{.Sprites = Content::ItemIcons(),
                                           .RarityCells = Content::RarityCells(),
                                           .NameColors = Content::ItemNameColors(),
                                           .LootBoxes = Content::LootBoxIcons(),
                                           .Cell = Content::ItemCell});
  root.Install(Common::Character::CharacterInstaller{Content::CharacterViews(), Content::SkillIcons()});
  root.Install(Common::Skill::SkillInstaller{Content::SkillCellColors()});
  root.Install(Common::Inventory::InventoryStorageInstaller{});
  // After the inventory, so that what a killed game left on the craft bench goes back into a rebuilt inventory.
  root.Install(Meta::Craft::CraftBenchInstaller{});
  root.Install(Common::Info::InfoHandlersInstaller{});
  root.Install(Common::Task::TaskInstaller{});
  // The offer before the loot boxes: the hub's start-up shows what is waiting in this order.
  root.Install(Common::Shop::ShopInstaller{});
  root.Install(Common::Reward::RewardInstaller{Content::RewardIcons(), Content::SkillRewardCell});
}

}
