/*
 * Runs the item card: fills it for a requested item, opens the window and carries out the action
 * on offer. Show stores the item, its slot and the action, and the button handlers act on them
 * later. Putting on and taking off are passed to the equip handler, while wrecking takes the item
 * out of the inventory and pays a fragment for it. Every button ends in Close.
 */
#include "hub/equipment/item_info/item_info_controller.h"

#include <utility>

#include "hub/equipment/craft/fragment_kinds.h"
#include "platform/core/texts.h"

namespace Meta::ItemInfo::inline Controllers {

using Common::Item::ItemPtr;
using Common::Slot::EEquipAction;
using Common::Sound::ESound;
using Inventory::ISlotController;

namespace {

// Actions other than Equip and Dequip share the last key, since their button only confirms.
std::string_view ButtonKey(EEquipAction action) {
  if (action == EEquipAction::Equip) return "UI/EQUIP";
  return action == EEquipAction::Dequip ? "UI/DEQUIP" : "UI/OK";
}

}

ItemInfoController::ItemInfoController(
    ItemInfoCanvasView& view, Common::Info::IItemInfoHandler& requests, UI::IUIMetaManager& windows,
    Inventory::IItemEquipHandler& equipHandler, Common::Inventory::IInventoryStorage& inventory,
    Common::Currency::ICurrencyStorage& currencies, const Common::Inventory::ItemCardWriter& writer,
    const Common::Currency::CurrencyIconsSettings& currencyIcons, const Common::Item::ItemNameColorSettings& nameColors,
    const Common::Localization::ILocalization& localization,
    const Common::Localization::ILocalizationCurrency& currencyNames, Common::Sound::ISoundController& sound)
    : _view(view),
      _requests(requests),
      _windows(windows),
      _equipHandler(equipHandler),
      _inventory(inventory),
      _currencies(currencies),
      _writer(writer),
      _currencyIcons(currencyIcons),
      _nameColors(nameColors),
      _localization(localization),
      _currencyNames(currencyNames),
      _sound(sound) {
  // This request brings no slot, so the equip button can only close the card.
  _subscriptions +=
      requests.OnShowItem.Subscribe([this](const ItemPtr& item, EEquipAction action) { Show(item, nullptr, action); });
  _subscriptions += requests.OnShowItemSlot.Subscribe(
      [this](ISlotController& slot, EEquipAction action) { Show(slot.ItemModel(), &slot, action); });
  _subscriptions += view.EquipButton.OnClick.Subscribe([this] {
    // EquipOrDequip needs a slot and treats everything but Equip as taking off, so both cases are
    // ruled out here.
    if (_slotController && _equipAction != EEquipAction::Info) EquipOrDequip();
    Close();
  });
  _subscriptions += view.SellButton.OnClick.Subscribe([this] {
    Wreck();
    Close();
  });
  _subscriptions += view.CloseButton.OnClick.Subscribe([this] { Close(); });
  _subscriptions += view.EmptySpace.OnClick.Subscribe([this] { Close(); });
}

void ItemInfoController::Show(ItemPtr item, ISlotController* slot, EEquipAction action) {
  _itemModel = std::move(item);
  _slotController = slot;
  _equipAction = action;

  const bool offersWreck = action == EEquipAction::Craft;
  const float height = offersWreck ? ItemInfoCanvasView::CraftHeight : ItemInfoCanvasView::DefaultHeight;
  // The width is read back from the panel so that only the height changes.
  _view.ItemInfoPanelRect.SetSizeDelta({_view.ItemInfoPanelRect.SizeDelta().x, height});
  // The fragment and SellButton are shown together and EquipButton otherwise, so the card has one
  // action at a time.
  _view.CraftInfoView.Object().SetActive(offersWreck);
  _view.SellButton.Object().SetActive(offersWreck);
  _view.EquipButton.Object().SetActive(!offersWreck);
  if (offersWreck) {
    ShowFragment(_itemModel->ItemData->Rarity);
  } else {
    _view.ButtonText.SetText(ToUpper(_localization.Get(ButtonKey(action))));
  }
  _writer.Write(_view.Card, *_itemModel);

  // The card is complete before it opens, so it does not appear with the previous item's details.
  _windows.ShowPanel(UI::EUIMetaWindow::ItemInfo);
  _view.PunchView.Punch();
  _sound.PlayClip(ESound::UI_Change);
}

// The rarity decides both the kind of fragment and the colour of its texts.
void ItemInfoController::ShowFragment(Common::Item::EItemRarity rarity) {
  const Common::Currency::ECurrencyType fragment = Craft::GetFragmentByItemRarity(rarity);
  const Color color = _nameColors.TextColorByRarity(rarity);
  const CraftInfoView& info = _view.CraftInfoView;
  info.FragmentIcon.SetSprite(_currencyIcons.CurrencyIcon(fragment));
  info.CraftFragmentName.SetText(_currencyNames.GetCurrency(fragment));
  info.CraftFragmentName.SetColor(color);
  // Wreck pays exactly one fragment; if that number changes, this text has to change too.
  info.Amount.SetText("1/1");
  info.Amount.SetColor(color);
}

void ItemInfoController::EquipOrDequip() {
  // The member is cleared before the handler runs, because equipping from the grid destroys the
  // slot and a kept pointer would dangle. The reference must not be used after the call either.
  ISlotController& slot = *std::exchange(_slotController, nullptr);
  OnItemEquipDequip.Raise(_equipAction, _itemModel->EquipSlot);
  if (_equipAction == EEquipAction::Equip) {
    _equipHandler.EquipItem(slot);
    _sound.PlayClip(ESound::Equip_Item);
  } else {
    _equipHandler.DequipItem(slot);
    _sound.PlayClip(ESound::Dequip_Item);
  }
}

void ItemInfoController::Wreck() {
  OnItemWreck.Raise(_itemModel);
  _inventory.RemoveItem(_itemModel);
  // The rarity is read through the card's own pointer, as the item has left the inventory by now.
  _currencies.AddCurrency(Craft::GetFragmentByItemRarity(_itemModel->ItemData->Rarity), 1);
  _sound.PlayClip(ESound::Wreck_Item);
}

// Runs after the action, or alone when there is none, so the request handler hears of the closing
// in each case.
void ItemInfoController::Close() {
  _windows.HidePanel(UI::EUIMetaWindow::ItemInfo);
  _requests.ClosePanel();
  _sound.PlayClip(ESound::UI_Change);
}

}
