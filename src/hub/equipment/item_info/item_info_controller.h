/*
 * Declares the item card's controller and the state that joins a request to the tap that answers
 * it. The constructor subscribes to both the requests and the buttons. From then on Show sets the
 * item, slot and action together, and EquipOrDequip or Wreck uses them. The controller owns no
 * slot, it only points to one.
 */
#pragma once

#include "frame/currency/currency.h"
#include "frame/currency/currency_icons_settings.h"
#include "frame/localization/localization.h"
#include "frame/sound/sound.h"
#include "hub/equipment/inventory/inventory.h"
#include "hub/equipment/item_info/item_info.h"
#include "hub/equipment/item_info/item_info_canvas_view.h"
#include "hub/ui/ui.h"
#include "progression/info/info.h"
#include "progression/inventory/inventory.h"

namespace Meta::ItemInfo::inline Controllers {

/// Shows an item with the one action that suits the place it was tapped in: equipping, taking off or wrecking.
class ItemInfoController final : public IItemInfoController {
 public:
  ItemInfoController(ItemInfoCanvasView& view, Common::Info::IItemInfoHandler& requests, UI::IUIMetaManager& windows,
                     Inventory::IItemEquipHandler& equipHandler, Common::Inventory::IInventoryStorage& inventory,
                     Common::Currency::ICurrencyStorage& currencies, const Common::Inventory::ItemCardWriter& writer,
                     const Common::Currency::CurrencyIconsSettings& currencyIcons,
                     const Common::Item::ItemNameColorSettings& nameColors,
                     const Common::Localization::ILocalization& localization,
                     const Common::Localization::ILocalizationCurrency& currencyNames,
                     Common::Sound::ISoundController& sound);

 private:
  // The item must not be null, but the slot may be.
  void Show(Common::Item::ItemPtr item, Inventory::ISlotController* slot, Common::Slot::EEquipAction action);
  // Called for the Craft action only.
  void ShowFragment(Common::Item::EItemRarity rarity);
  // Needs a slot and forgets it before passing it on.
  void EquipOrDequip();
  // Trades the item for one fragment of its rarity; the slot plays no part.
  void Wreck();
  void Close();

  ItemInfoCanvasView& _view;
  Common::Info::IItemInfoHandler& _requests;
  UI::IUIMetaManager& _windows;
  Inventory::IItemEquipHandler& _equipHandler;
  Common::Inventory::IInventoryStorage& _inventory;
  Common::Currency::ICurrencyStorage& _currencies;
  const Common::Inventory::ItemCardWriter& _writer;
  const Common::Currency::CurrencyIconsSettings& _currencyIcons;
  const Common::Item::ItemNameColorSettings& _nameColors;
  const Common::Localization::ILocalization& _localization;
  const Common::Localization::ILocalizationCurrency& _currencyNames;
  Common::Sound::ISoundController& _sound;
  // Info until the first Show, an action for which the equip button moves nothing.
  Common::Slot::EEquipAction _equipAction = Common::Slot::EEquipAction::Info;
  // Held here so that the item can still be read once the inventory has let go of it.
  Common::Item::ItemPtr _itemModel;
  /// Null for an item that is in no slot.
  Inventory::ISlotController* _slotController = nullptr;
  // The handlers capture this, so the controller must not be moved.
  Subscriptions _subscriptions;
};

}
