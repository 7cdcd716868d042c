/*
 * Declares the holder of the crafted item between payment and inventory. _item and the path's
 * state together tell three cases apart: null means no item, set without a running path means
 * waiting in the cell, and set with one means flying. A window change, a pause and disposal all
 * end in PutEverythingAway, which brings back the first case.
 */
#pragma once

#include "frame/currency/currency.h"
#include "frame/mediators/mediators.h"
#include "frame/sound/sound.h"
#include "hub/equipment/craft/craft.h"
#include "hub/equipment/craft/craft_bench_storage.h"
#include "hub/equipment/craft/craft_canvas_view.h"
#include "hub/equipment/craft/craft_recipe.h"
#include "hub/equipment/inventory/item_cell_writer.h"
#include "hub/ui/ui.h"
#include "platform/core/container.h"
#include "progression/info/info.h"
#include "progression/inventory/inventory.h"
#include "progression/item/item.h"
#include "progression/item/item_settings.h"

namespace Meta::Craft::inline Controllers {

/// Prices the placed fragments and forges them into an item, which waits in the result cell and then flies into the
/// inventory. Both the fragments and that item are put away whenever the player leaves.
class CraftController final : public ICraftController,
                              public Common::Mediators::IInitialize,
                              public Common::Mediators::IPauseListener,
                              public IDisposable {
 public:
  CraftController(CraftCanvasView& view, IFragmentStorage& slots, IFragmentFullHandler& counter, CraftRecipe& recipe,
                  CraftBenchStorage& bench, Common::Item::IItemGeneratorController& generator,
                  Common::Inventory::IInventoryStorage& inventory, Common::Currency::ICurrencyStorage& currencies,
                  const Inventory::ItemCellWriter& writer, const Common::Item::ItemRarityCell& rarityCells,
                  Common::Info::IItemInfoHandler& cards, UI::IUIMetaManager& windows,
                  Common::Sound::ISoundController& sound);

  void Initialize() override { ShowState(); }
  // Acts on the pause and not on the resume, so things are already put away if the game is closed
  // while paused.
  void OnApplicationPause(bool value) override;
  // Still uses the slots, the inventory and the view, so they have to be alive at this point.
  void Dispose() override { PutEverythingAway(); }

 private:
  bool IsItemWaiting() const { return _item && !_view.PathView.PathView.IsPath(); }
  // Worked out from the slots at each call, so it changes as soon as they do.
  int Price() const { return _recipe.PriceOf(_slots.GetCraftFragments()); }
  void GiveItem();
  void CraftItem();
  void StartFlight();
  void StoreItem();
  void PutEverythingAway();
  // Records the placed fragments together with the item, or with null if there is none.
  void SaveBench();
  void ShowState();

  CraftCanvasView& _view;
  IFragmentStorage& _slots;
  // Const, since the constructor does the subscribing and later code just asks whether the slots
  // are full.
  const IFragmentFullHandler& _counter;
  CraftRecipe& _recipe;
  CraftBenchStorage& _bench;
  Common::Item::IItemGeneratorController& _generator;
  Common::Inventory::IInventoryStorage& _inventory;
  Common::Currency::ICurrencyStorage& _currencies;
  const Inventory::ItemCellWriter& _writer;
  const Common::Item::ItemRarityCell& _rarityCells;
  Common::Info::IItemInfoHandler& _cards;
  Common::Sound::ISoundController& _sound;
  // The result cell's icon while no item waits in it.
  Sprite _defaultItemSprite;
  /// Crafted and paid for, but not in the inventory yet.
  Common::Item::ItemPtr _item;
  Subscriptions _subscriptions;
};

}
