/*
 * Turns filled slots into a priced craft, holds the new item in _item, and moves it into the
 * inventory. A tap on the result cell reaches CraftItem, or the item's card if one waits. Closing
 * the card or changing the slots starts the flight, whose end calls StoreItem. StoreItem also
 * works without a flight, which is how leaving the screen puts the item away. SaveBench and
 * ShowState record and redraw the result of these steps.
 */
#include "hub/equipment/craft/craft_controller.h"

#include <utility>

#include "frame/currency/price_text.h"

namespace Meta::Craft::inline Controllers {

using Common::Currency::ECurrencyType;

// The cell's sprite at this moment becomes the empty look that ShowState restores, so nothing may
// write to the cell earlier.
CraftController::CraftController(CraftCanvasView& view, IFragmentStorage& slots, IFragmentFullHandler& counter,
                                 CraftRecipe& recipe, CraftBenchStorage& bench,
                                 Common::Item::IItemGeneratorController& generator,
                                 Common::Inventory::IInventoryStorage& inventory,
                                 Common::Currency::ICurrencyStorage& currencies,
                                 const Inventory::ItemCellWriter& writer,
                                 const Common::Item::ItemRarityCell& rarityCells, Common::Info::IItemInfoHandler& cards,
                                 UI::IUIMetaManager& windows, Common::Sound::ISoundController& sound)
    : _view(view),
      _slots(slots),
      _counter(counter),
      _recipe(recipe),
      _bench(bench),
      _generator(generator),
      _inventory(inventory),
      _currencies(currencies),
      _writer(writer),
      _rarityCells(rarityCells),
      _cards(cards),
      _sound(sound),
      _defaultItemSprite(view.ItemView.IconSprite()) {
  _subscriptions += view.ItemView.OnButtonClick.Subscribe([this] { GiveItem(); });
  _subscriptions += view.PathView.PathView.OnPathEnd.Subscribe([this] { StoreItem(); });
  _subscriptions += cards.OnItemInfoClose.Subscribe([this] { StartFlight(); });
  _subscriptions += counter.OnAllFragmentsAdded.Subscribe([this](bool) {
    SaveBench();
    StartFlight();
    ShowState();
  });
  _subscriptions += windows.OnWindowChange.Subscribe([this](UI::EUIMetaWindow window) {
    // Runs for each window change, the one to the craft screen included, so that screen opens with
    // empty slots.
    PutEverythingAway();
    if (window == UI::EUIMetaWindow::Craft) _view.PunchView.Punch();
  });
}

void CraftController::OnApplicationPause(bool value) {
  if (value) PutEverythingAway();
}

void CraftController::GiveItem() {
  if (_item) {
    _cards.ShowItemInfo(_item, Common::Slot::EEquipAction::Info);
  } else if (_counter.IsFull()) {
    CraftItem();
  }
}

void CraftController::CraftItem() {
  // Worked out first, because Price reads the slots and ClearFragments empties them.
  const int price = Price();
  if (!_currencies.HaveCurrencyForCost(ECurrencyType::Soft, price)) return;
  const Common::Item::ItemPtr item = _generator.GenerateItem(_recipe.DrawRarity(_slots.GetCraftFragments()));
  // Nothing has been taken yet, so a failed generation costs neither fragments nor currency.
  if (!item) return;

  OnItemCraft.Raise(item);
  // Before the item is in the cell, since a change in the slots would send it flying.
  _slots.ClearFragments();
  _item = item;
  _currencies.SpendCurrency(ECurrencyType::Soft, price);
  // Setting _item raises no event, so the save and redraw that a slot change brings are called
  // here.
  SaveBench();
  ShowState();
  _view.ItemView.AnimatePunch();
  _sound.PlayClip(Common::Sound::ESound::Craft_Item);
}

void CraftController::StartFlight() {
  // Also false in mid-flight, so a second call does not restart the path.
  if (!IsItemWaiting()) return;
  CraftItemPathView& flight = _view.PathView;
  flight.Object().SetLocalPosition(_view.ItemView.Object().LocalPosition());
  flight.Object().SetActive(true);
  flight.Image.SetSprite(_item->Icon);
  flight.PathView.Path();
  // Comes after Path, so that the cell is drawn empty while its item is in the air.
  ShowState();
}

void CraftController::StoreItem() {
  if (!_item) return;
  _view.PathView.PathView.StopPath();
  _view.PathView.Object().SetActive(false);
  // _item is emptied before AddItem runs, so whatever that call sets off cannot store the item
  // twice.
  _inventory.AddItem(std::exchange(_item, nullptr));
  SaveBench();
  ShowState();
}

void CraftController::PutEverythingAway() {
  // The item goes first: a returned fragment changes the slots, and that would send a waiting item
  // flying.
  StoreItem();
  for (const auto& slot : _slots.Fragments()) slot->ReturnFragment();
}

void CraftController::SaveBench() { _bench.Keep({_slots.GetCraftFragments(), _item ? _item->ItemData : nullptr}); }

void CraftController::ShowState() {
  const bool isPriced = _counter.IsFull();
  _view.DescObject.SetActive(!isPriced && !IsItemWaiting());
  _view.PriceObject.SetActive(isPriced);
  if (isPriced) _view.PriseText.SetText(Common::Currency::PriceText(_currencies, ECurrencyType::Soft, Price()));

  Common::Item::ItemView& cell = _view.ItemView;
  if (IsItemWaiting()) {
    _writer.Write(cell, *_item);
    cell.SetupButtonInteractable(true);
    return;
  }
  cell.SetupBackground(_rarityCells.RarityCell(Common::Item::EItemRarity::Common));
  cell.SetupIcon(_defaultItemSprite);
  cell.SetupText("");
  // During a flight the slots may be full again, but _item is still set, so the next craft has to
  // wait.
  cell.SetupButtonInteractable(isPriced && !_item && _currencies.HaveCurrencyForCost(ECurrencyType::Soft, Price()));
}

}
