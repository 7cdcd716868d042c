/*
 * Assembles the hub's hero, inventory, crafting and shop screens by handing each installer the
 * window it is to use. Nothing is decided here: the list is the same for every player, and its
 * order sets the order in which the screens initialize.
 */
#include "app/hub_equipment.h"

#include "content/hub_windows/characters_window.h"
#include "content/hub_windows/craft_window.h"
#include "content/hub_windows/hub_item_info_window.h"
#include "content/hub_windows/hub_skill_info_window.h"
#include "content/hub_windows/inventory_window.h"
#include "content/hub_windows/offer_notify_window.h"
#include "content/hub_windows/shop_loot_box_window.h"
#include "content/hub_windows/shop_window.h"
#include "hub/equipment/character/character_installer.h"
#include "hub/equipment/craft/craft_installers.h"
#include "hub/equipment/inventory/inventory_installers.h"
#include "hub/equipment/item_info/item_info_installer.h"
#include "hub/equipment/offer_notify/offer_notify_installer.h"
#include "hub/equipment/shop/shop_installer.h"
#include "hub/equipment/skill_info/skill_info_installer.h"
#include "progression/shop/price_controller.h"

namespace App {

void InstallHubEquipment(Container& scene) {
  using namespace Content;
  // The window names in this list are unqualified because of the using directive above; they all
  // come from Content.
  scene.Install(Meta::Character::CharacterInstaller{CharactersWindow});
  scene.Install(Meta::SkillInfo::SkillInfoInstaller{HubSkillInfoWindow});
  scene.Install(Meta::Inventory::InventoryInstaller{InventoryWindow});
  // The slots and the items take no window of their own, unlike the inventory before them.
  scene.Install(Meta::Inventory::InventorySlotsInstaller{});
  scene.Install(Meta::Inventory::ItemInstaller{});
  scene.Install(Meta::ItemInfo::ItemInfoInstaller{HubItemInfoWindow});
  scene.Install(Meta::Craft::CraftInstaller{CraftWindow});
  // Ready for the day that the gem packs and offers cost money; until then the shop asks it for nothing.
  scene.Bind<Common::Shop::PriceController>();
  scene.Install(Meta::Shop::ShopInstaller{ShopWindow, ShopLootBoxWindow});
  scene.Install(Meta::OfferNotify::OfferNotifyInstaller{OfferNotifyWindow});
}

}
